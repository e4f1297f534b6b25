#include "game/questionset/SetRules.h"

#include "game/questionset/TextFit.h"
#include "questions/ShownText.h"
#include "questions/Windows1251.h"

#include <QHash>

#include <algorithm>

namespace game {

using namespace questions;

namespace {

bool isLineBreak(char32_t c) {
    return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == 0x85 || c == 0x2028 || c == 0x2029;
}

bool levelInRange(int level) {
    return level >= 1 && level <= LevelCount;
}

// What in `text` the labels cannot show as it is; `where` is "в вопросе", "в ответе B". A line break or
// a control character comes first; else every character outside the code page, each once, in one
// message. Characters, not UTF-16 units: a character beyond the BMP is shown whole.
std::optional<QString> characterProblem(const QString& text, const QString& where) {
    QStringList outside;
    for (const char32_t c : QStringView(text).toUcs4()) {
        if (isLineBreak(c))
            return QStringLiteral("%1 перенос строки: надписи переносят текст сами, уберите его").arg(where);
        if (QChar::category(c) == QChar::Other_Control)
            return QStringLiteral("%1 управляющий знак %2: уберите его").arg(where, codePointName(c));
        const QString shown = QStringLiteral("«%1» (%2)").arg(shownCharacter(c), codePointName(c));
        if (!inWindows1251(c) && !outside.contains(shown))
            outside << shown;
    }
    if (outside.isEmpty())
        return std::nullopt;
    return QStringLiteral("%1 %2 %3 не из кириллицы Windows (1251): шрифты игры %4 не нарисуют, замените %4")
        .arg(where, outside.size() == 1 ? QStringLiteral("знак") : QStringLiteral("знаки"),
             outside.join(QStringLiteral(", ")),
             outside.size() == 1 ? QStringLiteral("его") : QStringLiteral("их"));
}

// "4–15", "3, 4, 7–9": the levels, runs of three or more as one.
QString levelRuns(const std::vector<int>& levels) {
    QStringList runs;
    for (std::size_t first = 0; first < levels.size();) {
        std::size_t last = first;
        while (last + 1 < levels.size() && levels[last + 1] == levels[last] + 1)
            ++last;
        if (last - first >= 2)
            runs << QStringLiteral("%1–%2").arg(levels[first]).arg(levels[last]);
        else
            for (std::size_t level = first; level <= last; ++level)
                runs << QString::number(levels[level]);
        first = last + 1;
    }
    return runs.join(QStringLiteral(", "));
}

// Two answers are alike when they read the same to a player: equal once blanks are
// trimmed and collapsed and letter case is folded (a text too long to be played as it is).
// Questions are compared the same way.
QString alikeForm(const QString& text) {
    return text.size() > LongestText ? text : text.simplified().toCaseFolded();
}

class RowChecker {
  public:
    RowChecker(const std::vector<SetRow>& rows, std::vector<SetProblem>& problems) : problems_(problems) {
        for (const SetRow& row : rows)
            if (levelInRange(row.level))
                ++totals_[row.level - 1];
    }

    void check(const SetRow& row) {
        // Only a row that may stay in the set is measured: the rest are refused anyway, and
        // measuring is slow, so a huge file costs no more than a full set.
        const bool measured = checkLevel(row);
        const auto unmeasured = std::optional<QString>();
        checkText(row, row.question.question, QStringLiteral("вопрос"), QStringLiteral("в вопросе"),
                  [&](const QString& text) { return measured ? fit_.questionMisfit(text) : unmeasured; });
        for (int answer = 1; answer <= AnswerCount; ++answer)
            checkText(
                row, row.question.answers[std::size_t(answer - 1)],
                QStringLiteral("ответ %1").arg(QChar(answerLetter(answer))),
                QStringLiteral("в ответе %1").arg(QChar(answerLetter(answer))),
                [&](const QString& text) { return measured ? fit_.answerMisfit(answer, text) : unmeasured; });
        checkAnswersDiffer(row);
        if (!row.keyRefused && (row.question.key < 1 || row.question.key > AnswerCount))
            report(row,
                   QStringLiteral("ключ %1: укажите номер верного ответа от 1 до 4 (или букву от A до D)")
                       .arg(row.question.key));
    }

    // Levels missing altogether are a problem of the file as a whole, named in one message.
    void checkEveryLevelPresent() {
        std::vector<int> missing;
        for (int level = 1; level <= LevelCount; ++level)
            if (levels_[level - 1].count == 0)
                missing.push_back(level);
        if (int(missing.size()) == LevelCount)
            problems_.push_back({0, QStringLiteral("в наборе нет ни одного вопроса")});
        else if (!missing.empty())
            problems_.push_back(
                {0, QStringLiteral("нет вопросов %1 %2: нужны все уровни с 1 по %3")
                        .arg(missing.size() == 1 ? QStringLiteral("уровня") : QStringLiteral("уровней"),
                             levelRuns(missing))
                        .arg(LevelCount)});
    }

  private:
    struct Level {
        int count = 0; // of the rows checked so far
        // The line each question (in its alike form) first appears on.
        QHash<QString, int> questions;
    };

    void report(const SetRow& row, const QString& text) {
        problems_.push_back({row.line, text, {}, row.fileLine});
    }

    // Whether the row is within its level's capacity.
    bool checkLevel(const SetRow& row) {
        if (!levelInRange(row.level)) {
            report(row, QStringLiteral("уровень %1: уровни идут с 1 по %2").arg(row.level).arg(LevelCount));
            return false;
        }
        Level& level = levels_[row.level - 1];
        // A level over its capacity is reported once, at the row that goes over, with the level's full count.
        if (++level.count == PoolCapacity + 1)
            report(row,
                   QStringLiteral("в уровне %1 уже %2 вопросов, а всего их %3: уровень вмещает не больше "
                                  "%2, уберите лишние")
                       .arg(row.level)
                       .arg(PoolCapacity)
                       .arg(totals_[row.level - 1]));
        const bool withinCapacity = level.count <= PoolCapacity;
        const QString question = alikeForm(row.question.question);
        if (question.isEmpty())
            return withinCapacity;
        const auto first = level.questions.constFind(question);
        if (first != level.questions.cend())
            report(row, QStringLiteral("этот вопрос уже есть в уровне %1 (строка %2): уберите повтор")
                            .arg(row.level)
                            .arg(*first));
        else
            level.questions.insert(question, row.line);
        return withinCapacity;
    }

    template <typename Misfit>
    void checkText(const SetRow& row, const QString& text, const QString& what, const QString& where,
                   Misfit misfit) {
        if (text.trimmed().isEmpty()) {
            report(row, QStringLiteral("%1 пуст: впишите текст").arg(what));
            return;
        }
        if (text.size() > LongestText) {
            report(row,
                   QStringLiteral("%1 длиной %2 знаков, а в ячейке может быть не больше %3: сократите его")
                       .arg(what)
                       .arg(text.size())
                       .arg(LongestText));
            return;
        }
        if (const std::optional<QString> problem = characterProblem(text, where)) {
            report(row, *problem);
            return;
        }
        if (const std::optional<QString> problem = misfit(text))
            report(row, *problem);
    }

    void checkAnswersDiffer(const SetRow& row) {
        std::array<QString, AnswerCount> forms;
        std::ranges::transform(row.question.answers, forms.begin(), alikeForm);
        for (int later = 2; later <= AnswerCount; ++later)
            for (int earlier = 1; earlier < later; ++earlier) {
                const QString& form = forms[std::size_t(later - 1)];
                if (!form.isEmpty() && form == forms[std::size_t(earlier - 1)]) {
                    report(row, QStringLiteral("ответы %1 и %2 совпадают: сделайте их разными")
                                    .arg(QChar(answerLetter(earlier)), QChar(answerLetter(later))));
                    break;
                }
            }
    }

    std::vector<SetProblem>& problems_;
    TextFit fit_;
    std::array<Level, LevelCount> levels_;
    std::array<int, LevelCount> totals_{};
};

} // namespace

std::vector<SetProblem> checkRows(const std::vector<SetRow>& rows) {
    std::vector<SetProblem> problems;
    RowChecker checker(rows, problems);
    for (const SetRow& row : rows)
        checker.check(row);
    checker.checkEveryLevelPresent();
    std::ranges::stable_sort(problems, {}, &SetProblem::line);
    return problems;
}

QuestionSet toQuestionSet(const std::vector<SetRow>& rows) {
    QuestionSet set;
    for (const SetRow& row : rows)
        if (levelInRange(row.level))
            set.level(row.level).push_back(row.question);
    return set;
}

std::vector<SetRow> rowsOf(const QuestionSet& set) {
    std::vector<SetRow> rows;
    for (int level = 1; level <= LevelCount; ++level)
        for (const Question& question : set.level(level))
            rows.push_back({int(rows.size()) + 1, level, question});
    return rows;
}

} // namespace game
