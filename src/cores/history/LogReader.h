#pragma once

#include "cores/history/StatisticsCore.h"

#include <QDate>
#include <QString>

#include <vector>

// Reads the runs back from the results log, for the totals of the time before the history.
// The log is opened read-only and never changed. Its time stamps carry no year: the last entry
// is taken to be of the year of lastDate (the file's last change) and each earlier entry of
// the same year unless its date comes after the next entry's, which means a year has turned.
// Hand lines are passed over; an entry cut short or garbled is skipped, never fatal.
namespace LogReader {

std::vector<Statistics::LoggedRun> parse(const QByteArray& bytes, const QDate& lastDate);
// Reads the file; an unreadable or missing log reads as no runs.
std::vector<Statistics::LoggedRun> read(const QString& path);

} // namespace LogReader
