// The HTML that Moodle keeps in question and answer texts, as the game shows it:
// plain text on one line.
#pragma once

#include <QString>
#include <QStringView>

namespace questions {

// Tags and comments gone (a tag is "<" and a letter, "/", "!" or "?" up to the
// next ">"; a lone "<" stays), block tags such as <br>, <p>, </p>, <div>, <li>
// turned into a space, entities decoded (&amp; &lt; &gt; &quot; &apos; &nbsp;,
// a few typographic ones, &#1234; and &#x4F;; an unknown one stays as written),
// runs of blanks collapsed to one space, the ends trimmed. Every Moodle text
// format (html, moodle_auto_format, markdown, plain_text) is read this way.
QString plainText(QStringView html);

// Whether the text shows a picture: an <img> tag in it.
bool showsPicture(QStringView html);

} // namespace questions
