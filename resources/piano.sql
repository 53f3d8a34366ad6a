-- The exercise database "piano.mdb": the fingers of the sequential exercises, read by the
-- sequential window one row at a time. The build makes the file from this source and from
-- piano-memory.sql (the memory test's patterns), see resources/CMakeLists.txt.
--
-- Levavezbe holds the left hand, Desnavezbe the right hand. Column k is exercise k of the
-- chooser list (column "0" = Hanon1 ... column "19" = Hanon20) and row r is step r, so an
-- exercise reads down its column. Rows 1 to 8 are the eight fingers shown in the list text
-- (left hand: the first group in parentheses, right hand: the second); row 9 is 0, the end
-- mark, which sends the hand back to row 1. Row 10 is 0 as well, so a longer exercise of up
-- to nine steps can be written in without adding a row. Rows are read in the order they are
-- inserted here (rowid).
BEGIN;

CREATE TABLE "Levavezbe" (
  "0" INTEGER, "1" INTEGER, "2" INTEGER, "3" INTEGER, "4" INTEGER,
  "5" INTEGER, "6" INTEGER, "7" INTEGER, "8" INTEGER, "9" INTEGER,
  "10" INTEGER, "11" INTEGER, "12" INTEGER, "13" INTEGER, "14" INTEGER,
  "15" INTEGER, "16" INTEGER, "17" INTEGER, "18" INTEGER, "19" INTEGER);
-- Hanon:                       1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18 19 20
-- column:                      0  1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18 19
INSERT INTO "Levavezbe" VALUES (5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 1, 3, 5, 5, 5, 5, 5, 5, 5);
INSERT INTO "Levavezbe" VALUES (4, 3, 3, 4, 1, 1, 3, 4, 4, 1, 3, 5, 5, 4, 3, 3, 4, 4, 1, 4);
INSERT INTO "Levavezbe" VALUES (3, 1, 1, 5, 2, 2, 4, 2, 3, 2, 1, 3, 2, 2, 4, 4, 2, 2, 3, 2);
INSERT INTO "Levavezbe" VALUES (2, 2, 2, 3, 1, 1, 2, 1, 4, 3, 2, 4, 4, 3, 2, 3, 3, 3, 2, 1);
INSERT INTO "Levavezbe" VALUES (1, 3, 3, 1, 3, 3, 3, 3, 2, 4, 1, 5, 1, 2, 3, 1, 1, 1, 1, 2);
INSERT INTO "Levavezbe" VALUES (2, 2, 4, 2, 2, 1, 1, 2, 3, 3, 2, 4, 3, 3, 1, 2, 2, 2, 3, 3);
INSERT INTO "Levavezbe" VALUES (3, 3, 3, 3, 4, 4, 3, 4, 1, 4, 3, 3, 2, 1, 2, 3, 3, 4, 4, 2);
INSERT INTO "Levavezbe" VALUES (4, 4, 2, 4, 3, 1, 4, 3, 2, 3, 2, 5, 1, 3, 1, 2, 2, 3, 2, 4);
INSERT INTO "Levavezbe" VALUES (0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO "Levavezbe" VALUES (0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

CREATE TABLE "Desnavezbe" (
  "0" INTEGER, "1" INTEGER, "2" INTEGER, "3" INTEGER, "4" INTEGER,
  "5" INTEGER, "6" INTEGER, "7" INTEGER, "8" INTEGER, "9" INTEGER,
  "10" INTEGER, "11" INTEGER, "12" INTEGER, "13" INTEGER, "14" INTEGER,
  "15" INTEGER, "16" INTEGER, "17" INTEGER, "18" INTEGER, "19" INTEGER);
-- Hanon:                        1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18 19 20
-- column:                       0  1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18 19
INSERT INTO "Desnavezbe" VALUES (1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 5, 3, 1, 1, 1, 1, 1, 1, 1);
INSERT INTO "Desnavezbe" VALUES (2, 2, 2, 2, 5, 5, 3, 2, 2, 5, 2, 1, 1, 2, 2, 3, 2, 2, 5, 2);
INSERT INTO "Desnavezbe" VALUES (3, 5, 5, 1, 4, 4, 2, 4, 3, 4, 5, 3, 4, 4, 1, 2, 4, 4, 3, 4);
INSERT INTO "Desnavezbe" VALUES (4, 4, 4, 2, 5, 5, 4, 5, 2, 3, 4, 2, 2, 3, 3, 3, 3, 3, 4, 5);
INSERT INTO "Desnavezbe" VALUES (5, 3, 3, 5, 3, 3, 3, 3, 4, 2, 5, 1, 5, 4, 2, 5, 5, 5, 5, 4);
INSERT INTO "Desnavezbe" VALUES (4, 4, 2, 4, 4, 5, 5, 4, 3, 3, 4, 2, 3, 3, 4, 4, 4, 4, 3, 3);
INSERT INTO "Desnavezbe" VALUES (3, 3, 3, 3, 2, 2, 4, 2, 5, 2, 3, 3, 4, 5, 3, 3, 3, 2, 2, 4);
INSERT INTO "Desnavezbe" VALUES (2, 2, 4, 2, 3, 5, 3, 3, 4, 3, 4, 1, 5, 4, 5, 4, 4, 3, 4, 2);
INSERT INTO "Desnavezbe" VALUES (0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO "Desnavezbe" VALUES (0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

COMMIT;
