/*
 * Cuts a GIFT text into blocks and reports each to one shared tally as an offer, a skip or a
 * problem. readBlock peels a block from the outside in: title, format marker, braces, general
 * feedback, then the answers, which writtenAnswers splits and graded turns into plain text with a
 * percentage. Delimiters are looked for in the still-escaped text and escapes undone only on the
 * finished pieces, or an escaped "~" or "{" would count as a delimiter. looksLikeGift is a
 * separate check that goes no further than the first block.
 */
#include "questions/formats/Gift.h"

#include "questions/formats/GiftBlocks.h"
#include "questions/formats/GiftEscapes.h"
#include "questions/formats/MoodleText.h"
#include "questions/formats/QuestionTally.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace questions {

namespace {

// Strips one marker at most, and only at the very start, so callers trim the text first.
QStringView withoutFormatMarker(QStringView text) {
    for (const QStringView marker : {u"[html]", u"[moodle]", u"[markdown]", u"[plain]"})
        if (text.startsWith(marker))
            return text.mid(marker.size()).trimmed();
    return text;
}

// One answer of a multiple choice as written, from its "=" or "~" on.
struct WrittenAnswer {
    QStringView text;
    bool right;
};

// The answers of a block that holds an unescaped "~". Text before the first
// "=" or "~" makes a wrong answer of its own, as in Moodle.
std::vector<WrittenAnswer> writtenAnswers(QStringView block) {
    std::vector<WrittenAnswer> answers;
    qsizetype start = 0;
    bool right = false;
    // Ends the answer that began at `start`. Nothing before the first sign is no answer, but an
    // empty one after a sign is kept: "=a ~ ~b" gives "a", "" and "b".
    const auto close = [&](qsizetype end) {
        const QStringView text = block.mid(start, end - start).trimmed();
        if (!text.isEmpty() || start > 0)
            answers.push_back({text, right});
    };
    for (qsizetype at = 0; at < block.size(); ++at) {
        if (block[at] == u'\\') {
            ++at;
        } else if (block[at] == u'=' || block[at] == u'~') {
            close(at);
            start = at + 1;
            right = block[at] == u'=';
        }
    }
    close(block.size());
    return answers;
}

// The answer's grade: "%50%" first sets it, else "=" is 100 and "~" is 0. A
// format marker may follow; feedback after "#" is dropped.
GradedAnswer graded(const WrittenAnswer& written) {
    QStringView text = written.text;
    double percent = written.right ? 100 : 0;
    // For "%50%Rome" weightEnd is 3, the number 50 and the text left "Rome". If no number stands
    // between the signs, the text keeps them and the grade stays 100 or 0.
    const qsizetype weightEnd = text.startsWith(u'%') ? text.indexOf(u'%', 1) : -1;
    bool number = false;
    const double weight = weightEnd > 0 ? text.mid(1, weightEnd - 1).toDouble(&number) : 0;
    if (number) {
        percent = weight;
        text = text.mid(weightEnd + 1);
    }
    text = withoutFormatMarker(text.trimmed());
    // Cut before unescaping, so that "\#" stays in the answer.
    const qsizetype feedback = findUnescaped(text, u"#");
    return {plainText(unescaped(feedback < 0 ? text : text.left(feedback))), percent};
}

// Each way out reports the block to the tally once, under the line it starts on.
void readBlock(const GiftBlock& block, QuestionTally& tally) {
    QStringView rest = QStringView(block.text).trimmed();
    if (rest.startsWith(u"::")) {
        // The search starts past the opening "::": "::Capital::Which" gives titleEnd 9 and leaves
        // "Which".
        const qsizetype titleEnd = findUnescaped(rest, u"::", 2);
        if (titleEnd < 0)
            return tally.problem(block.line,
                                 QStringLiteral("название вопроса не закрыто: допишите «::» после него"));
        rest = rest.mid(titleEnd + 2).trimmed();
    }
    rest = withoutFormatMarker(rest);
    const qsizetype open = findUnescaped(rest, u"{");
    if (open < 0)
        return tally.skip(block.line, SkipReason::OtherType);
    const qsizetype close = findUnescaped(rest, u"}", open + 1);
    if (close < 0)
        return tally.problem(block.line, QStringLiteral("у ответов нет закрывающей «}»: допишите её, а «{» в "
                                                        "тексте вопроса пишите как «\\{»"));
    QStringView answerBlock = rest.mid(open + 1, close - open - 1);
    // Cut before the search for "~", so that one in the feedback does not make the block a
    // multiple choice.
    if (const qsizetype generalFeedback = findUnescaped(answerBlock, u"####"); generalFeedback >= 0)
        answerBlock = answerBlock.left(generalFeedback);
    answerBlock = answerBlock.trimmed();
    if (answerBlock.startsWith(u'#') || findUnescaped(answerBlock, u"~") < 0)
        return tally.skip(block.line, SkipReason::OtherType);
    const std::vector<WrittenAnswer> written = writtenAnswers(answerBlock);
    if (std::none_of(written.begin(), written.end(),
                     [](const WrittenAnswer& answer) { return answer.right; }))
        return tally.skip(block.line, SkipReason::SeveralAllowed);
    // "The capital is {=Paris ~Rome} of France" becomes "The capital is _____ of France": the tail
    // is added untrimmed to keep its space.
    const QStringView after = rest.mid(close + 1);
    const QString question =
        rest.left(open).toString() +
        (after.trimmed().isEmpty() ? QString() : QStringLiteral("_____") + after.toString());
    // Has to look at the raw texts, since plainText drops the <img> tag.
    if (showsPicture(question) ||
        std::any_of(written.begin(), written.end(),
                    [](const WrittenAnswer& answer) { return showsPicture(answer.text); }))
        return tally.skip(block.line, SkipReason::Picture);
    std::vector<GradedAnswer> answers;
    std::transform(written.begin(), written.end(), std::back_inserter(answers), graded);
    // Escapes go first, so that "&\#8212;" is already an entity when plainText reads it.
    tally.offer(block.line, plainText(unescaped(question)), answers);
}

// What may open an answer block: "=", "~", "#" (numerical), "}" (essay) or a
// true/false answer.
bool opensAnswers(QStringView block) {
    static const QStringView openers[] = {u"=", u"~", u"#", u"}"};
    if (std::any_of(std::begin(openers), std::end(openers),
                    [&](QStringView opener) { return block.startsWith(opener); }))
        return true;
    // The whole run of letters must match: "{T#why}" gives "T", while "{The" gives "The" and is
    // turned down.
    qsizetype word = 0;
    while (word < block.size() && block[word].isLetter())
        ++word;
    const QStringView truth = block.left(word);
    return truth == u"T" || truth == u"F" || truth == u"TRUE" || truth == u"FALSE";
}

} // namespace

bool looksLikeGift(QStringView text) {
    LineReader lines(text);
    std::optional<QStringView> line;
    while ((line = lines.next()) && (line->trimmed().isEmpty() || isGiftComment(*line)))
        ;
    if (!line)
        return false;
    if (isGiftCategory(*line) || line->trimmed().startsWith(u"::"))
        return true;
    // There is a block to dereference: the line found above is neither blank, a comment nor a
    // category, so next() has at least that line to return.
    const std::optional<GiftBlock> first = GiftBlocks(text).next();
    const QStringView block = QStringView(first->text).trimmed();
    const qsizetype open = findUnescaped(block, u"{");
    const qsizetype close = open > 0 ? findUnescaped(block, u"}", open + 1) : -1;
    return close > 0 && opensAnswers(block.mid(open + 1).trimmed()) && !block.mid(close).contains(u'\n');
}

ImportedQuestions readGift(QStringView text) {
    QuestionTally tally;
    GiftBlocks blocks(text);
    // stopped() is asked before next(), so no further block is cut once the tally has stopped.
    for (std::optional<GiftBlock> block; !tally.stopped() && (block = blocks.next());)
        readBlock(*block, tally);
    return std::move(tally).result();
}

} // namespace questions
