/*
 * Turns the text of a level, difficulty or key cell into a number, or into 0 with a message for
 * the player. Level and difficulty cells go through one strict number test. A key is tried as a
 * number, then as a single letter, then as the text of an answer, and the first reading that fits
 * wins. Keys read by position are also compared with the answers' texts, so that a doubtful one
 * carries a warning but still counts.
 */
#include "questions/formats/CellValues.h"

#include "questions/ShownText.h"

#include <QRegularExpression>

namespace questions {

namespace {

const QString kKeyNeeded = QStringLiteral("напишите номер верного ответа от 1 до 4, его букву (A–D, а при "
                                          "заголовках А Б В Г — А–Г) или его текст");

std::optional<int> wholeNumber(const QString& text) {
    // Six digits at most, so toInt() cannot overflow; a sign, a decimal point or a blank inside
    // makes the cell no number.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,6}$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    return text.toInt();
}

bool isCyrillic(QChar c) {
    return c.script() == QChar::Script_Cyrillic;
}

// The answer a one-letter key names, 0 for none, -1 for Cyrillic В under Latin headers.
int letterAnswer(QChar typed, AnswerNaming naming) {
    const char16_t letter = typed.toUpper().unicode();
    if (letter >= u'A' && letter <= u'D')
        return letter - u'A' + 1;
    switch (letter) {
    case u'А':
        return 1;
    case u'Б':
        return 2;
    case u'В':
        // Under Latin headers this is -1 rather than 0, so that keyCell refuses the letter at once
        // and does not go on to look for it among the answers' texts.
        return naming == AnswerNaming::Latin ? -1 : 3;
    case u'С':
        return naming == AnswerNaming::Latin ? 3 : 0;
    case u'Г':
        return 4;
    default:
        return 0;
    }
}

// The one answer whose text is `key`, 0 for none.
int answerWithText(const QString& key, const std::array<QString, AnswerCount>& answers) {
    // The first match wins when two answers have the same text. The answers are trimmed here
    // because the key already is.
    for (int answer = 1; answer <= AnswerCount; ++answer)
        if (answers[std::size_t(answer - 1)].trimmed() == key)
            return answer;
    return 0;
}

// A key read by position, checked against an answer whose own text is that key.
CellValue byPosition(const QString& key, int answer, const std::array<QString, AnswerCount>& answers) {
    CellValue value{answer, {}, {}};
    const int holder = answerWithText(key, answers);
    // With answers 4, 3, 2, 1 the key "2" is read as answer B, but the text "2" stands in C, so
    // the player is told to write C if that was meant. A key that matches its own answer's text
    // gives no warning.
    if (holder != 0 && holder != answer)
        value.warning =
            QStringLiteral("ключ «%1» прочитан как ответ %2 («%3»); если верный ответ — текст «%1», "
                           "то это ответ %4: тогда напишите в ключе %4")
                .arg(shownText(key), QChar(answerLetter(answer)),
                     shownText(answers[std::size_t(answer - 1)].trimmed()), QChar(answerLetter(holder)));
    return value;
}

} // namespace

CellValue levelCell(const QString& cell) {
    if (cell.trimmed().isEmpty())
        return {0,
                QStringLiteral("уровень не указан: впишите его или уберите столбец уровня, и тогда вопросы "
                               "разойдутся по уровням в порядке строк"),
                {}};
    // No range check here: 0 or 999999 passes with no problem set.
    if (const std::optional<int> level = wholeNumber(cell.trimmed()))
        return {*level, {}, {}};
    // Both values go into one arg() call, so a "%2" in the cell's own text is not taken for a
    // place to fill.
    return {0,
            QStringLiteral("уровень «%1»: нужно целое число от 1 до %2")
                .arg(shownText(cell), QString::number(LevelCount)),
            {}};
}

CellValue difficultyCell(const QString& cell) {
    if (cell.trimmed().isEmpty())
        return {
            0,
            QStringLiteral("сложность не указана: впишите 1, 2 или 3 (лёгкий, средний или трудный вопрос)"),
            {}};
    const std::optional<int> difficulty = wholeNumber(cell.trimmed());
    // Unlike the level, the range is checked here, so a 4 gets the same message as a word.
    if (difficulty && *difficulty >= 1 && *difficulty <= 3)
        return {*difficulty, {}, {}};
    return {0,
            QStringLiteral("сложность «%1»: нужно 1, 2 или 3 (лёгкий, средний или трудный вопрос)")
                .arg(shownText(cell)),
            {}};
}

CellValue keyCell(const QString& cell, AnswerNaming naming, const std::array<QString, AnswerCount>& answers) {
    // Composed like the answers it may name.
    const QString key = cell.trimmed().normalized(QString::NormalizationForm_C);
    if (key.isEmpty())
        return {0, QStringLiteral("ключ пуст: %1").arg(kKeyNeeded), {}};
    if (const std::optional<int> number = wholeNumber(key)) {
        if (*number >= 1 && *number <= AnswerCount)
            return byPosition(key, *number, answers);
        // A number that is no position may still be an answer's text: "1945" picks the answer that
        // reads 1945.
        if (const int holder = answerWithText(key, answers))
            return {holder, {}, {}};
        return {*number, {}, {}};
    }
    if (key.size() == 1) {
        // A result of 0 falls through to the text match below, so a one-character answer such as
        // "Ж" can still be its own key.
        const int answer = letterAnswer(key[0], naming);
        if (answer > 0)
            return byPosition(key, answer, answers);
        if (answer < 0)
            return {
                0,
                QStringLiteral("ключ «%1» — кириллическая буква: с виду это B, но по-русски она третья, а "
                               "на клавишах игры это D; %2")
                    .arg(shownText(key), kKeyNeeded),
                {}};
    }
    if (const int holder = answerWithText(key, answers))
        return {holder, {}, {}};
    // Catches keys like "1, 3" or "2/4". It comes after the text match, so an answer that itself
    // reads "1, 3" can still be named.
    static const QRegularExpression severalNumbers(QStringLiteral("^[1-4]([ ,;/]+[1-4])+$"));
    if (severalNumbers.match(key).hasMatch())
        return {
            0,
            QStringLiteral("ключ «%1» называет несколько ответов, а в игре верный ответ один: оставьте один")
                .arg(shownText(key)),
            {}};
    if (key.size() == 1 && isCyrillic(key[0]))
        return {0, QStringLiteral("ключ «%1» — кириллическая буква: %2").arg(shownText(key), kKeyNeeded), {}};
    return {0, QStringLiteral("ключ «%1» не понять: %2").arg(shownText(key), kKeyNeeded), {}};
}

} // namespace questions
