#pragma once

#include <QString>

// Helpers for composite lessons: subjects, teachers and rooms are "+"-joined lists whose k-th
// parts belong together.

// The grid text of a lesson: per part subject "_" teacher [" " room], parts joined by "\n".
// A teacher or room list shorter than the subject list leaves the missing parts empty.
QString FormatCompositeCellText(const QString& subjects, const QString& teachers,
                                const QString& rooms, bool withRooms);
// For the room view: the subject parts "+"-joined, "\n", and the teacher parts "+"-joined, of
// every part held in room; "\n" when none is.
QString SelectCompositePartsByRoom(const QString& subjects, const QString& teachers,
                                   const QString& rooms, const QString& room);
// For the teacher view: subject part " " room part of the first part (before the last) taught by
// teacher; else of the last part, which is never compared (callers ask only about cells the
// teacher is in).
QString FindCompositePartOfTeacher(const QString& subjects, const QString& teachers,
                                   const QString& rooms, const QString& teacher);
