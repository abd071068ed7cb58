/*
 * Returns two fixed tables for the encoder schematic, one about chips and one about signals. The
 * functions are independent, share no state and build a fresh vector on each call.
 * QT_TRANSLATE_NOOP only marks a string for extraction, so the tables carry the Russian source
 * text under the context "SchematicTooltips" and nothing is translated here. Each row ties its
 * text to a key, a chip number or a connection name, so the texts can be reworded without touching
 * the keys.
 */
#include "encoder/encoder_tooltips.h"

#include <QCoreApplication>

using namespace schematic;

// One or two sentences per chip, in the words of the encoder's help text.
std::vector<ChipRole> encoderChipRoles()
{
    // The number is the one after DD in the texts, so {9, ...} describes DD9. Each of the fourteen
    // numbers occurs once, and the rows are not sorted by it. Adjacent literals join with no
    // separator: the blank closing a piece keeps two words apart, and the joined string is the
    // translation key. The check triggers follow from the count's binary weights: weight 4 is set
    // in 7, 6 and 5, so DD6 sums a7, a6 and a5 before a4 is sent.
    return {
        {10, QT_TRANSLATE_NOOP("SchematicTooltips", "Генератор G: задаёт такт передачи, один шаг программы — один его полупериод. "
             "Имеет прямой и инверсный выходы.")},
        {1, QT_TRANSLATE_NOOP("SchematicTooltips", "Вычитающий счётчик распределителя: каждый передний фронт сигнала в линии уменьшает его на "
            "единицу, поэтому его состояние равно номеру передаваемого разряда.")},
        {9, QT_TRANSLATE_NOOP("SchematicTooltips", "Мультиплексор распределителя: выдаёт на свой инверсный выход тот из входов D0–D7, номер "
            "которого стоит на счётчике DD1, и так превращает параллельный код в последовательный.")},
        {17, QT_TRANSLATE_NOOP("SchematicTooltips", "Регистр информационных разрядов: на каждом шаге считывает флажки a3, a5, a6, a7 и подаёт их "
             "на входы D3, D5, D6, D7 мультиплексора DD9.")},
        {6, QT_TRANSLATE_NOOP("SchematicTooltips", "Проверочный триггер разряда a4: JK-триггер в счётном режиме, по фронту DD11 переключается, "
            "когда на выходе 4 счётчика DD1 единица, и так складывает по модулю 2 разряды a7, a6, a5.")},
        {7, QT_TRANSLATE_NOOP("SchematicTooltips", "Проверочный триггер разряда a2: JK-триггер в счётном режиме, по фронту DD11 переключается, "
            "когда на выходе 2 счётчика DD1 единица, и так складывает по модулю 2 разряды a7, a6, a3.")},
        {8, QT_TRANSLATE_NOOP("SchematicTooltips", "Проверочный триггер разряда a1: JK-триггер в счётном режиме, по фронту DD11 переключается, "
            "когда на выходе 1 счётчика DD1 единица, и так складывает по модулю 2 разряды a7, a5, a3.")},
        {11, QT_TRANSLATE_NOOP("SchematicTooltips", "Кодирующий триггер: RS-триггер со входами, активными нулём, сброс преобладает над установкой. "
             "Пока он в единице, в линию идёт длинный или сверхдлинный импульс.")},
        {14, QT_TRANSLATE_NOOP("SchematicTooltips", "Элемент ИЛИ, формирующий сигнал в линии: ЛС = G или DD11. Пока DD11 в нуле, линия повторяет "
             "генератор; пока DD11 в единице, линия удерживается в единице.")},
        {18, QT_TRANSLATE_NOOP("SchematicTooltips", "Элемент ИЛИ на входе установки DD11: его нулевой выход устанавливает кодирующий триггер, когда "
             "выбранный разряд равен 1, DD11 ещё в нуле и G = 1.")},
        {13, QT_TRANSLATE_NOOP("SchematicTooltips", "Инвертор: подаёт инверсию DD11 на вход сброса счётчика DD15 и держит его в нуле, пока "
             "кодирующий триггер не установлен.")},
        {15, QT_TRANSLATE_NOOP("SchematicTooltips", "Счётчик длительности импульса: считает полупериоды G = 0, пока DD11 в единице. Его выходы 4 и 8 "
             "задают длительность длинного и сверхдлинного импульсов.")},
        {5, QT_TRANSLATE_NOOP("SchematicTooltips", "Элемент ИЛИ: выдаёт 1, пока на счётчике DD1 ненулевой номер, то есть пока передаются символы "
            "кода, а не символ фазирования.")},
        {16, QT_TRANSLATE_NOOP("SchematicTooltips", "Элемент И-ИЛИ-НЕ: сбрасывает кодирующий триггер DD11, когда DD15 досчитал до 4 при ненулевом "
             "номере на DD1 (конец длинного импульса) или до 8 (конец сверхдлинного).")},
    };
}

// Signals named by the connection that carries them; a supply's level is 1.
std::vector<SignalName> encoderSignalNames()
{
    // The third field is a fixed level: 1 for the two supplies, which share one text, and nullopt
    // where the level is not known from this table. The check box numbers don't follow the bit
    // order (1 is a3, 4 is a5, 3 is a6, 2 is a7), so a bit can't be worked out from the name.
    return {
        {"line", QT_TRANSLATE_NOOP("SchematicTooltips", "Сигнал в линии ЛС (DD14, выход)"), std::nullopt},
        {"supply of D0", QT_TRANSLATE_NOOP("SchematicTooltips", "«+» питания через резистор"), 1},
        {"supply of DD1 clock", QT_TRANSLATE_NOOP("SchematicTooltips", "«+» питания через резистор"), 1},
        {"CheckBox1", QT_TRANSLATE_NOOP("SchematicTooltips", "Флажок разряда a3"), std::nullopt},
        {"CheckBox4", QT_TRANSLATE_NOOP("SchematicTooltips", "Флажок разряда a5"), std::nullopt},
        {"CheckBox3", QT_TRANSLATE_NOOP("SchematicTooltips", "Флажок разряда a6"), std::nullopt},
        {"CheckBox2", QT_TRANSLATE_NOOP("SchematicTooltips", "Флажок разряда a7"), std::nullopt},
    };
}
