#pragma once

#include "log/LogGrammar.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// Every exercise the program has, once: what the history keeps, what the statistics and menus
// show, and the words of its results-log entry. The menus, the window switcher, the history's
// import of the log and the statistics read this table; a new exercise is one row here plus its
// own core and window (and its window's factory in the app layer).
struct ExerciseKind {
    QString id;                  // kept in the history: "random", "sequential", ...
    const char* name;            // as the statistics name it; translated in the "ExerciseTable" context
    LogGrammar::WhatWords what;  // its entry's what line in the results log
    // The Test menu item every window shows for it, after the items each window writes itself
    // for the first three exercises (their captions differ from window to window).
    const char* menuItem = nullptr;
    const char* menuCaption = nullptr;
    // A run may end before its count, and its what line then says how far it got.
    bool endsEarly = false;

    QString displayName() const;
};

namespace ExerciseTable {

const QList<ExerciseKind>& all();
// The row of an id; null for an id no row has (a history written by a newer version).
const ExerciseKind* find(QStringView id);

// The first three, whose windows every run of the program has.
const ExerciseKind& random();
const ExerciseKind& sequential();
const ExerciseKind& memory();
const ExerciseKind& evenness();
// Some fingers hold their keys down while another strikes.
const ExerciseKind& stillFingers();

// A results log's what line, read against every row, in either of its shapes.
struct What {
    QString exercise;
    int count = 0;
    // A run that ended before its count: how far it got ("Evenness at tempo 20 of 64 notes").
    std::optional<int> played;
};
std::optional<What> readWhat(const QString& line);

} // namespace ExerciseTable
