#pragma once

#include <QString>
#include <functional>

class QWidget;

// The one way the program asks the user anything: a modal information box
// titled "Information" with a single OK button.
void showInformation(QWidget *parent, const QString &text);

// Tests route the box elsewhere; an empty handler restores the real box.
using InformationHandler = std::function<void(QWidget *parent, const QString &text)>;
void setInformationHandler(InformationHandler handler);
