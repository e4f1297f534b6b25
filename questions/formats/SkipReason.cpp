/*
 * Puts together the Russian warnings about questions left out and about partial credit. Each has a
 * count with its noun, the explanation and the line list of lineList. The count is the full number
 * of questions, while the lines may be only the first of them; the caller does that cutting, as
 * nothing here enforces kListedLines.
 */
#include "questions/formats/SkipReason.h"

#include "questions/RussianCount.h"

#include <QStringList>

namespace questions {

namespace {

QString why(SkipReason reason) {
    // With no default, a compiler can warn about a new SkipReason that has no sentence yet; the
    // return after the switch serves a value outside the enum.
    switch (reason) {
    case SkipReason::OtherType:
        return QStringLiteral("в игре только выбор одного ответа из четырёх, а это вопросы другого типа");
    case SkipReason::SeveralAllowed:
        return QStringLiteral("можно выбрать несколько ответов, а в игре верный ответ один — "
                              "поставьте в Moodle «только один ответ»");
    case SkipReason::Picture:
        return QStringLiteral("с картинкой: в игре картинки не показываются — уберите картинку или "
                              "опишите её словами");
    case SkipReason::AnswerCount:
        return QStringLiteral("в игре у вопроса четыре ответа, а здесь другое число");
    case SkipReason::RightAnswerCount:
        return QStringLiteral("верным (на 100 %) должен быть ровно один ответ, а здесь ни одного "
                              "или несколько");
    }
    return {};
}

// "(строка 7)", "(строки 3, 8, …)": up to kListedLines of `count`.
QString lineList(int count, const std::vector<int>& lines) {
    QStringList numbers;
    for (const int line : lines)
        numbers << QString::number(line);
    // Twelve questions with ten lines given list ten numbers and then the ellipsis.
    if (std::size_t(count) > lines.size())
        numbers << QStringLiteral("…");
    // The noun follows the count, not the number of lines listed, so it is singular only for one
    // question.
    return QStringLiteral("(%1 %2)").arg(count == 1 ? QStringLiteral("строка") : QStringLiteral("строки"),
                                         numbers.join(QStringLiteral(", ")));
}

} // namespace

QString skippedWarning(SkipReason reason, int count, const std::vector<int>& lines) {
    // One arg call with all three texts fills the places in a single pass, so a percent sign
    // inside an inserted text is not read as a place marker.
    return QStringLiteral("пропущено: %1 — %2 %3")
        .arg(russianCount(count, "вопрос", "вопроса", "вопросов"), why(reason), lineList(count, lines));
}

QString partialCreditWarning(int count, const std::vector<int>& lines) {
    // The percent sign after 100 stays as it is, because a marker needs a digit after it. The noun
    // follows «в», so its second and third forms are alike here.
    return QStringLiteral("в %1 ответы с частичной оценкой засчитаны неверными: в игре верен только "
                          "ответ на 100 % %2")
        .arg(russianCount(count, "вопросе", "вопросах", "вопросах"), lineList(count, lines));
}

} // namespace questions
