#pragma once

#include <QString>

// What the timetable view has on show: the class, the teacher, the room and the subject. The
// model holds the one copy and is its only writer; the trees, the choosers, the titles and the
// side panes reflect it and keep none of their own.
struct OnShow {
    // The first row of the class on show. The grid was loaded from these rows and a save writes
    // them; the choosers, the class tree's node, the head teacher, the plan list and the grade
    // index are derived from it.
    int recordOffset = 0;
    // The teacher of the teacher view: its week, its save and a teacher run use it.
    QString currentTeacher;
    // The room of the room view and the category of the room tree it stands under (the caption
    // names both); an empty room with a category: the category itself.
    QString currentRoom;
    QString roomCategory;
    // The subject of the subject view and its range ("全校" or a grade key); an empty subject
    // with a range: the range itself.
    QString currentSubject;
    QString subjectRange;
};

// Where what is on show stands in the left pane's trees; the trees make these nodes current. The
// teacher, room and subject nodes are named by what is on show itself.
struct OnShowInTrees : OnShow {
    // The class tree: no node when there is no class; else the root "全校班级" (empty key), a
    // grade (position -1) or a class of the grade (position from 0).
    bool hasClass = false;
    QString gradeKey;
    int classPosition = -1;
};
