#pragma once

#include <QCoreApplication>
#include <QString>

// The texts of the program's messages, written once: the handlers that show
// them and the tests that expect them both take them from here, in the
// program's language.
namespace message_texts {

// A circuit's mode asked to change in the middle of a word ("Автоматический"
// after "Шаг").
inline QString modeRefusal()
{
    return QCoreApplication::translate("SchematicScreen", "Режим не может быть изменён по ходу выполнения программы !");
}
// An error vector with more than one wrong bit.
inline QString errorWeightRefusal()
{
    return QCoreApplication::translate("TForm7", "Вес вектора ошибки не должен быть больше единицы !");
}

} // namespace message_texts
