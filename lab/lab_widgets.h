#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QRect;
class QWidget;

// The lab window's pages place their controls at fixed spots on a client
// area of fixed size; these make a label or a button there.
namespace lab {

QLabel *label(QWidget *parent, const QRect &geometry, const QString &text = {});
QPushButton *button(QWidget *parent, const QRect &geometry, const QString &text);

} // namespace lab
