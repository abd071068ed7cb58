#pragma once

#include <QString>

// The texts of the program's messages, written once: the handlers that show
// them and the tests that expect them both take them from here.
namespace message_texts {

// A circuit's mode asked to change in the middle of a word ("Автоматический"
// after "Шаг").
inline const QString kModeRefusal = QStringLiteral("Режим не может быть изменён по ходу выполнения программы !");
// An error vector with more than one wrong bit.
inline const QString kErrorWeightRefusal = QStringLiteral("Вес вектора ошибки не должен быть больше единицы !");

} // namespace message_texts
