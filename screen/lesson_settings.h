#pragma once

#include <QString>

// What the lesson tools keep while the program runs, shared by both circuit
// screens: a panel turned on stays on from one screen to the other.
struct LessonSettings {
    // The word panel "Ход передачи" stands beside the circuit screen on view.
    bool panelShown = false;
    // The title and the note for the class of the lesson scenario last
    // opened (or saved): the panel shows them at its top.
    QString title;
    QString note;
};
