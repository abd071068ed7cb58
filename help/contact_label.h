#pragma once

#include "draw/clickable_label.h"

// A mail address on the about page: blue 12 px text with the hand cursor.
// A left click (press and release on the label) emits clicked().
class ContactLabel : public ClickableLabel {
    Q_OBJECT
public:
    ContactLabel(const QString &address, QWidget *parent);
};
