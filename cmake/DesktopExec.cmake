# velmora_desktop_exec(<out> <path>): the program path as the Exec value of a desktop entry.
#
# Desktop Entry rules, in the order a reader undoes them last-to-first:
# 1. an argument holding a reserved character (blank, tab, newline, " ' \ > < ~ | & ; $ * ? # ( ) `)
#    is quoted in double quotes, and inside the quotes " ` $ and \ take a backslash each;
# 2. a % would start a field code: it is written %%;
# 3. Exec is a string value, whose own escapes are undone before the quoting: every backslash is
#    doubled, and a newline, tab or carriage return is written \n, \t, \r.
function(velmora_desktop_exec out path)
  set(arg "${path}")
  string(REGEX MATCH "[ \t\n\"'\\\\<>~|&;$*?#()`]" reserved "${arg}")
  if(NOT reserved STREQUAL "")
    string(REPLACE "\\" "\\\\" arg "${arg}")
    string(REPLACE "\"" "\\\"" arg "${arg}")
    string(REPLACE "`" "\\`" arg "${arg}")
    string(REPLACE "$" "\\$" arg "${arg}")
    set(arg "\"${arg}\"")
  endif()
  string(REPLACE "%" "%%" arg "${arg}")
  string(REPLACE "\\" "\\\\" arg "${arg}")
  string(REPLACE "\n" "\\n" arg "${arg}")
  string(REPLACE "\t" "\\t" arg "${arg}")
  string(REPLACE "\r" "\\r" arg "${arg}")
  set(${out} "${arg}" PARENT_SCOPE)
endfunction()
