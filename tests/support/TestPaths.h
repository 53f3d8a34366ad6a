#pragma once

#include <QString>

// Where the tests find the built program with its data files, and the sources. Kept out of the
// tests' own compilation: a path compiled into every test would make each checkout of the same
// sources compile them all again.
namespace TestPaths {

// The build folder: the program, its data files (piano.mdb, the help, the wave file) and the
// package configuration.
QString programDir();
QString programFile(const QString& name);
// The checkout, and a file of it by its path below it.
QString sourceDir();
QString sourceFile(const QString& relative);

} // namespace TestPaths
