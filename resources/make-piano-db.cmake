# Builds the exercise database from its SQL sources, from scratch, so a rebuild is exact:
#   cmake -DSQLITE3=<sqlite3> -DOUTPUT=<piano.mdb> -DSOURCES=<a.sql;b.sql> -P make-piano-db.cmake
# A source that fails leaves no database behind, so a broken file never looks up to date.
file(REMOVE "${OUTPUT}" "${OUTPUT}-journal")
foreach(source IN LISTS SOURCES)
  execute_process(
    COMMAND "${SQLITE3}" -bail "${OUTPUT}"
    INPUT_FILE "${source}"
    RESULT_VARIABLE result
    ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    file(REMOVE "${OUTPUT}" "${OUTPUT}-journal")
    message(FATAL_ERROR "sqlite3 failed on ${source}: ${errors}")
  endif()
endforeach()
