/*
 * Turns Moodle's HTML into one line of plain text in a single pass from left to right. At each
 * position plainText tries a comment, a tag and an entity in that order, and copies the character
 * if none fits. Blanks are tidied only at the end, so block tags may add spaces freely.
 */
#include "questions/formats/MoodleText.h"

#include <algorithm>
#include <array>

namespace questions {

namespace {

bool isAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Keeps comparisons as text: in "x < 5" and "x<5" no tag opens.
bool opensTag(QStringView html, qsizetype at) {
    if (at + 1 >= html.size())
        return false;
    const QChar next = html[at + 1];
    return isAsciiLetter(next) || next == u'!' || next == u'?' ||
           (next == u'/' && at + 2 < html.size() && isAsciiLetter(html[at + 2]));
}

// Tags that end a line or a block of text: the words on either side stay apart.
bool breaksText(QStringView tag) {
    // The name runs to the first other character, so "<br/>" gives "br", and it is compared whole,
    // so "<pre>" is not taken for "p".
    const qsizetype start = tag.startsWith(u"</") ? 2 : 1;
    qsizetype end = start;
    while (end < tag.size() && (isAsciiLetter(tag[end]) || isAsciiDigit(tag[end])))
        ++end;
    const QString name = tag.mid(start, end - start).toString().toLower();
    static const std::array<QStringView, 20> blocks = {
        u"br", u"p",  u"div", u"li", u"ul", u"ol", u"tr", u"td", u"th", u"table",
        u"hr", u"h1", u"h2",  u"h3", u"h4", u"h5", u"h6", u"dd", u"dt", u"blockquote"};
    return std::find(blocks.begin(), blocks.end(), name) != blocks.end();
}

struct NamedEntity {
    QStringView name;
    char16_t character;
};

constexpr std::array<NamedEntity, 11> kNamedEntities = {{
    {u"amp", u'&'},
    {u"lt", u'<'},
    {u"gt", u'>'},
    {u"quot", u'"'},
    {u"apos", u'\''},
    {u"nbsp", u'\u00A0'},
    {u"laquo", u'«'},
    {u"raquo", u'»'},
    {u"ndash", u'–'},
    {u"mdash", u'—'},
    {u"hellip", u'…'},
}};

// How far past "&" its ";" is looked for: "&#x10FFFF;" and "&hellip;" fit.
constexpr qsizetype kLongestEntity = 10;

// The character an entity between "&" and ";" stands for, or 0 if none.
char32_t entityCharacter(QStringView name) {
    if (name.startsWith(u'#')) {
        const bool hex = name.size() > 1 && (name[1] == u'x' || name[1] == u'X');
        bool ok = false;
        const uint code = name.mid(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
        // Surrogates are halves of a UTF-16 pair and no characters by themselves, so "&#xD800;"
        // stays as written.
        const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
        return ok && code > 0 && code <= 0x10FFFF && !surrogate ? char32_t(code) : 0;
    }
    for (const NamedEntity& entity : kNamedEntities)
        if (entity.name == name)
            return entity.character;
    return 0;
}

} // namespace

QString plainText(QStringView html) {
    QString text;
    text.reserve(html.size());
    // Where the next ">" is: found once per stretch so that many "<" without a ">" stay linear.
    qsizetype tagEnd = -1;
    qsizetype at = 0;
    while (at < html.size()) {
        const QChar c = html[at];
        // Comes before the tag check, which "<!" would pass too: a ">" inside the comment would
        // then end it early.
        if (c == u'<' && html.mid(at).startsWith(u"<!--")) {
            const qsizetype end = html.indexOf(u"-->", at + 4);
            // A comment that is never closed drops the rest of the text.
            if (end < 0)
                break;
            at = end + 3;
            continue;
        }
        if (c == u'<' && opensTag(html, at)) {
            // A ">" still ahead is reused. With none left tagEnd is the text's size, which `at`
            // never passes, so the search is not repeated.
            if (tagEnd < at) {
                const qsizetype found = html.indexOf(u'>', at);
                tagEnd = found < 0 ? html.size() : found;
            }
            // Without a ">" the "<" falls through and is copied as text.
            if (tagEnd < html.size()) {
                if (breaksText(html.mid(at, tagEnd - at)))
                    text += u' ';
                at = tagEnd + 1;
                continue;
            }
        }
        if (c == u'&') {
            // For "&amp;" semicolon is 3 and `at` moves on by 5. The decoded character is not read
            // again, so "&amp;lt;" gives "&lt;" and not "<".
            const qsizetype semicolon = html.mid(at + 1, kLongestEntity).indexOf(u';');
            const char32_t character = semicolon > 0 ? entityCharacter(html.mid(at + 1, semicolon)) : 0;
            if (character != 0) {
                const char32_t one[] = {character};
                text += QString::fromUcs4(one, 1);
                at += semicolon + 2;
                continue;
            }
        }
        text += c;
        ++at;
    }
    // Collapses no-break spaces as well, so "&nbsp;" ends up as an ordinary space.
    return text.simplified();
}

bool showsPicture(QStringView html) {
    return html.contains(u"<img", Qt::CaseInsensitive);
}

} // namespace questions
