/*
 * Reads questions in the Aiken format, where the question's text is followed by lettered options
 * and an “ANSWER:” line. classify() labels each line by itself; AikenReader gathers the lines into
 * one pending question, and when the key arrives it either offers the question to the tally or
 * reports a problem. looksLikeAiken() uses the same labels on the first question alone to
 * recognise the format. Lines must reach the reader in order, and end() must follow the last one,
 * or an unfinished last question goes unreported.
 */
#include "questions/formats/Aiken.h"

#include "questions/formats/LineReader.h"
#include "questions/formats/QuestionTally.h"

#include <QStringList>

namespace questions {

namespace {

enum class Kind { Blank, Text, Option, Key, RussianOption };

struct AikenLine {
    Kind kind;
    QStringView text;    // the line trimmed
    char16_t letter = 0; // an option's letter; the key's, 0 if not one Latin letter
};

bool isLatinCapital(QChar c) {
    return c >= u'A' && c <= u'Z';
}

bool isRussianCapital(QChar c) {
    return (c >= u'А' && c <= u'Я') || c == u'Ё';
}

AikenLine classify(QStringView line) {
    const QStringView text = line.trimmed();
    if (text.isEmpty())
        return {Kind::Blank, text};
    if (text.startsWith(u"ANSWER:")) {
        // “ANSWER: b” gives B; “ANSWER: AB” or a Russian letter gives 0, which key() turns into a
        // problem.
        const QStringView key = text.mid(7).trimmed();
        const bool latin = key.size() == 1 && isLatinCapital(key[0].toUpper());
        return {Kind::Key, text, latin ? key[0].toUpper().unicode() : char16_t(0)};
    }
    // “A.” alone is an option with empty text, while “A.5” is plain text, because no blank follows
    // the full stop.
    const bool option =
        text.size() >= 2 && (text[1] == u'.' || text[1] == u')') && (text.size() == 2 || text[2].isSpace());
    if (option && isLatinCapital(text[0]))
        return {Kind::Option, text, text[0].unicode()};
    if (option && isRussianCapital(text[0]))
        return {Kind::RussianOption, text};
    return {Kind::Text, text};
}

// The question being read, from its first line to its "ANSWER:" line.
struct Pending {
    int line;
    QStringList text;
    std::vector<QString> options;
    bool broken = false;
};

class AikenReader {
  public:
    void read(const AikenLine& line, int number) {
        // The rest of a broken question is skipped up to a blank or “ANSWER:” line. That line is
        // used up as well, so the next one starts afresh.
        if (pending_ && pending_->broken) {
            if (line.kind == Kind::Blank || line.kind == Kind::Key)
                pending_.reset();
            return;
        }
        switch (line.kind) {
        case Kind::Blank:
            return end();
        case Kind::Key:
            return key(line, number);
        case Kind::RussianOption:
            if (pending_)
                return broken(number, QStringLiteral("буква варианта русская, а в Aiken буквы латинские: "
                                                     "A, B, C, D"));
            break;
        // With no question begun, a line that looks like an option is taken as the question's
        // first line.
        case Kind::Option:
            if (pending_)
                return option(line, number);
            break;
        case Kind::Text:
            // The question's text may run over several lines until the first option; after that,
            // each option is a single line.
            if (pending_ && !pending_->options.empty())
                return broken(number, QStringLiteral("здесь ждали вариант «%1. …» или строку «ANSWER: …»")
                                          .arg(QChar(nextLetter())));
            break;
        }
        if (!pending_)
            pending_ = Pending{number, {}, {}};
        pending_->text << line.text.toString();
    }

    // The question the text ends in, if its "ANSWER:" line is missing.
    void end() {
        if (pending_)
            tally_.problem(pending_->line, QStringLiteral("вопрос не закончен: допишите строку «ANSWER: …» "
                                                          "с буквой верного варианта"));
        pending_.reset();
    }

    QuestionTally& tally() { return tally_; }

  private:
    // Needs a pending question. With two options read so far it gives C.
    char16_t nextLetter() const { return char16_t(u'A' + pending_->options.size()); }

    void option(const AikenLine& line, int number) {
        const char16_t expected = nextLetter();
        if (line.letter != expected)
            return broken(
                number,
                QStringLiteral("варианты идут не по порядку: здесь ждали «%1.»").arg(QChar(expected)));
        pending_->options.push_back(line.text.mid(2).trimmed().toString());
    }

    void key(const AikenLine& line, int number) {
        if (!pending_ || pending_->options.empty())
            tally_.problem(number, QStringLiteral("перед строкой «ANSWER: …» нужны вопрос и варианты «A. …», "
                                                  "«B. …»"));
        else if (line.letter == 0)
            tally_.problem(number, QStringLiteral("после «ANSWER:» нужна одна латинская буква верного "
                                                  "варианта: A, B, C или D"));
        else if (pending_->options.size() == 4 && line.letter > u'D')
            tally_.problem(number, QStringLiteral("в строке «ANSWER: %1» буква не из вариантов: нужна A, B, "
                                                  "C или D")
                                       .arg(QChar(line.letter)));
        else
            offer(line.letter);
        pending_.reset();
    }

    // Key B of four options gives the grades 0, 100, 0, 0. The question is tied to its first line,
    // not to the key's.
    void offer(char16_t key) {
        std::vector<GradedAnswer> answers;
        for (std::size_t i = 0; i < pending_->options.size(); ++i)
            answers.push_back({pending_->options[i], key == char16_t(u'A' + i) ? 100.0 : 0.0});
        tally_.offer(pending_->line, pending_->text.join(u' ').simplified(), answers);
    }

    // Needs a pending question, which is kept so that read() can skip its remaining lines.
    void broken(int number, const QString& text) {
        tally_.problem(number, text);
        pending_->broken = true;
    }

    QuestionTally tally_;
    std::optional<Pending> pending_;
};

} // namespace

bool looksLikeAiken(QStringView text) {
    LineReader lines(text);
    std::optional<QStringView> line;
    // Stops at the first line that is not blank and leaves it in `line` for the check below.
    while ((line = lines.next()) && classify(*line).kind == Kind::Blank)
        ;
    if (!line || classify(*line).kind != Kind::Text)
        return false;
    // While this is still A, no option has been seen and more question text may come. Options A
    // and B move it to C, and an “ANSWER:” line then settles the text as Aiken; a blank line,
    // plain text or a Latin option out of order settles it as something else.
    char16_t expected = u'A';
    while ((line = lines.next())) {
        const AikenLine next = classify(*line);
        // Russian letters and a wrong key still make Aiken: the reader tells what to fix.
        if ((next.kind == Kind::Option && next.letter == expected) || next.kind == Kind::RussianOption)
            ++expected;
        else if (next.kind != Kind::Text || expected != u'A')
            return next.kind == Kind::Key && expected != u'A';
    }
    return false;
}

ImportedQuestions readAiken(QStringView text) {
    AikenReader reader;
    LineReader lines(text);
    // The tally is asked first, so no further line is taken once it has stopped.
    for (std::optional<QStringView> line; !reader.tally().stopped() && (line = lines.next());)
        reader.read(classify(*line), lines.number());
    reader.end();
    return std::move(reader.tally()).result();
}

} // namespace questions
