#pragma once

// What the lesson tools keep while the program runs, shared by both circuit
// screens: a panel turned on stays on from one screen to the other.
struct LessonSettings {
    // The word panel "Ход передачи" stands beside the circuit screen on view.
    bool panelShown = false;
};
