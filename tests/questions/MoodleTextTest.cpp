// plainText: Moodle's HTML as one line of plain text.
#include "questions/formats/MoodleText.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

using questions::plainText;

TEST(MoodleText, MakesHtmlPlain) {
    // Tags that break a line or block part words with a space, while inline ones such as b and
    // span join them: "при<b>мер</b>" is "пример". Runs of blanks, no-break spaces included,
    // shrink to one and the ends are trimmed. An unknown entity, or a number that is no valid
    // character (0, a surrogate, one above 0x10FFFF), stays as written. An unclosed comment drops
    // the rest of the text, but an unclosed tag is kept. Tags go before entities are decoded, so
    // "&lt;img src=x&gt;" survives as text.
    const struct {
        const char* html;
        const char* plain;
    } cases[] = {
        {"<p dir=\"ltr\" style=\"text-align: left;\">Сколько бит в <b>байте</b>?</p>",
         "Сколько бит в байте?"},
        {"<p>Первая строка</p><p>вторая</p>", "Первая строка вторая"},
        {"строка<br>строка<br/>строка<BR />", "строка строка строка"},
        {"<ul><li>один</li><li>два</li></ul>", "один два"},
        {"при<b>мер</b> в <span lang=\"ru\">одно</span>слово", "пример в однослово"},
        {"  много \t\n  пробелов&nbsp;&nbsp;и\u00A0тут  ", "много пробелов и тут"},
        {"&amp; &lt;p&gt; &quot;да&quot; &#39;нет&#39; &apos;", "& <p> \"да\" 'нет' '"},
        {"&#1041;&#x411;&#X431; &#128512; &laquo;ёлка&raquo; &mdash; &hellip;", "ББб 😀 «ёлка» — …"},
        {"&unknown; &#0; &#xD800; &#99999999; & a;b &", "&unknown; &#0; &#xD800; &#99999999; & a;b &"},
        {"2 < 3 и 5 > 4, a<3", "2 < 3 и 5 > 4, a<3"},
        {"<!-- заметка <b> --> текст <!-- без конца", "текст"},
        {"текст <b", "текст <b"},
        {"&lt;img src=x&gt; остаётся текстом", "<img src=x> остаётся текстом"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plainText(QString::fromUtf8(c.html)), QString::fromUtf8(c.plain)) << c.html;
}

TEST(MoodleText, FindsPictures) {
    // Tag names match in any case, and the tag may sit inside another.
    EXPECT_TRUE(questions::showsPicture(u"<p><IMG src=\"@@PLUGINFILE@@/a.png\"></p>"));
    // An escaped tag is text that talks about a picture, so the question stays playable.
    EXPECT_FALSE(questions::showsPicture(u"&lt;img&gt; как тег HTML"));
}

// Many "<" with no ">" after them, and many unclosed entities: each is looked
// past once, so a hostile text of megabytes takes well under a second.
TEST(MoodleText, StaysLinearOnUnclosedTagsAndEntities) {
    // Two million characters. Searching to the end again from each "<" would take about 10^12
    // steps.
    const QString tags = QStringLiteral("<a").repeated(1'000'000);
    const QString entities = QStringLiteral("&#").repeated(1'000'000);
    QElapsedTimer timer;
    timer.start();
    // With nothing closed there is nothing to remove or decode, so the text must come back
    // unchanged.
    EXPECT_EQ(plainText(tags), tags);
    EXPECT_EQ(plainText(entities), entities);
    // The limit covers both calls together and is loose on purpose of a slow machine: quadratic
    // work would overshoot it by far.
    EXPECT_LT(timer.elapsed(), 2000);
}

} // namespace
