#include "hall/HallScreen.h"

#include "hall/QrCode.h"
#include "kit/Font.h"
#include "ui/TForm1.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <vector>

namespace hall {

namespace {

// The strip is laid out in design pixels and drawn at the largest scale at
// which its texts fit a column this narrow and its rows one this low; wider
// areas keep their column no wider than the widest, centred.
constexpr qreal kNarrowestColumn = 320;
constexpr qreal kLowestColumn = 760;
constexpr qreal kWidestColumn = 440;

// Row heights and text sizes, in design pixels.
constexpr qreal kMargin = 14;
constexpr qreal kHeadingRow = 44;
constexpr qreal kHeadingText = 30;
constexpr qreal kCodeGap = 8; // above and below the QR code
constexpr qreal kAddressRow = 26;
constexpr qreal kAddressText = 17;
constexpr qreal kRoomRow = 60;
constexpr qreal kRoomDigits = 46;
constexpr qreal kLineRow = 32;
constexpr qreal kLineText = 22;
constexpr qreal kCountdownRow = 64;
constexpr qreal kCountdownDigits = 56;
constexpr qreal kBarRow = 36;
constexpr qreal kBarThickness = 22;
constexpr qreal kBarText = 19;
constexpr qreal kLetterColumn = 30;
constexpr qreal kShareColumn = 104;
constexpr qreal kColumnGap = 8;

// The moment's budget: what the column has left below the phones' count.
// The moment's rows, and whatever rows come to share the budget with them,
// take it from the top, all drawn smaller when together they would not fit.
// The QR code always leaves it room for the open vote's rows at full size.
constexpr qreal kLeastBudget = kLineRow + kCountdownRow + kLineRow;

constexpr char kLetters[] = "ABCD";

const QColor kRightBar(40, 180, 70);
const QColor kOtherBar(150, 150, 150);
const QColor kBarTrack(40, 40, 40);

// The board is read from the back of a classroom: no text on it is smaller
// than this part of its height. Its other measures are in those texts' size.
constexpr qreal kBoardTextsInHeight = 27;
constexpr qreal kBoardHeadingText = 1.4;
constexpr qreal kBoardHeadingRow = 2;
constexpr qreal kBoardMargin = 0.6;
constexpr qreal kBoardGap = 1;
constexpr qreal kBoardStripeOverhang = 0.3; // the stripe's reach beyond the texts, either side
constexpr qreal kWidestBoard = 32;
constexpr qreal kNarrowestName = 6;    // narrower, and the points go under the name
constexpr qreal kTallestBoardLine = 2; // an entry's line, however much height is left
constexpr std::size_t kBoardLines = 10;

const QColor kBoardStripe(32, 32, 32);

QFont hallFont(qreal pixelSize, bool bold = false) {
    kit::loadFonts();
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    font.setBold(bold);
    return font;
}

// One line of plain text in `box`, cut with an ellipsis where it does not fit.
void drawLine(QPainter& painter, const QRectF& box, const QFont& font, const QColor& colour,
              Qt::Alignment align, const QString& text) {
    painter.setFont(font);
    painter.setPen(colour);
    const QString shown = QFontMetricsF(font, painter.device()).elidedText(text, Qt::ElideRight, box.width());
    painter.drawText(box, int(align | Qt::AlignVCenter | Qt::TextSingleLine), shown);
}

// The strip's rows from the top down: each row takes its height off the area.
class Column {
  public:
    Column(QPainter& painter, QRectF area, qreal unit)
        : painter_(painter), width_(std::min(area.width(), kWidestColumn * unit) - 2 * kMargin * unit),
          left_(area.center().x() - width_ / 2), top_(area.top() + kMargin * unit),
          bottom_(area.bottom() - kMargin * unit), unit_(unit) {}

    qreal unit() const { return unit_; }
    qreal width() const { return width_; }
    // The pixels left between the rows taken and the bottom margin.
    qreal remaining() const { return bottom_ - top_; }
    QPainter& painter() const { return painter_; }
    // The next `designHeight` of the column.
    QRectF row(qreal designHeight) { return rowOfPixels(designHeight * unit_); }
    QRectF rowOfPixels(qreal height) {
        const QRectF taken(left_, top_, width_, height);
        top_ += height;
        return taken;
    }
    // Draws the rows that follow smaller where `designHeight` would not fit what is left.
    void fitRemaining(qreal designHeight) { unit_ = std::min(unit_, remaining() / designHeight); }
    QFont font(qreal designSize, bool bold = false) const { return hallFont(designSize * unit_, bold); }
    void text(const QRectF& box, const QFont& font, const QColor& colour, Qt::Alignment align,
              const QString& text) const {
        drawLine(painter_, box, font, colour, align, text);
    }

  private:
    QPainter& painter_;
    qreal width_;
    qreal left_;
    qreal top_;
    qreal bottom_;
    qreal unit_;
};

// A label in white and, large in orange, its value ("Код зала: 4821"),
// centred together on their common baseline.
void paintLabelled(Column& column, const QRectF& row, const QString& label, const QString& value,
                   qreal valueSize) {
    const QFont labelFont = column.font(kLineText);
    const QFont valueFont = column.font(valueSize, true);
    const QFontMetricsF labelMetrics(labelFont, column.painter().device());
    const QFontMetricsF valueMetrics(valueFont, column.painter().device());
    const qreal labelWidth = labelMetrics.horizontalAdvance(label);
    const qreal left = row.center().x() - (labelWidth + valueMetrics.horizontalAdvance(value)) / 2;
    const qreal baseline = row.center().y() + (valueMetrics.ascent() - valueMetrics.descent()) / 2;
    QPainter& painter = column.painter();
    painter.setFont(labelFont);
    painter.setPen(Qt::white);
    painter.drawText(QPointF(left, baseline), label);
    painter.setFont(valueFont);
    painter.setPen(ui::kOrange);
    painter.drawText(QPointF(left + labelWidth, baseline), value);
}

// How to join: the QR code, as large as the column's width allows once the
// rows below it and the least budget have their room; the address; the code.
void paintJoining(Column& column, const HallScreenContent& content) {
    const qreal rowsBelow = 2 * kCodeGap + kAddressRow + kRoomRow + kLineRow + kLeastBudget;
    const qreal side = std::clamp(column.remaining() - rowsBelow * column.unit(), 0.0, column.width());
    column.row(kCodeGap);
    QrCode(content.pageAddress).paint(column.painter(), column.rowOfPixels(side));
    column.row(kCodeGap);
    column.text(column.row(kAddressRow), column.font(kAddressText), Qt::white, Qt::AlignHCenter,
                content.shownAddress);
    paintLabelled(column, column.row(kRoomRow), QStringLiteral("Код зала: "), content.roomCode, kRoomDigits);
}

// One of the moment's rows: its height in design pixels and how it is drawn.
struct Row {
    qreal height;
    std::function<void(Column&, const QRectF&)> paint;
};

Row lineRow(const QString& text, const QColor& colour = Qt::white) {
    return {kLineRow, [text, colour](Column& column, const QRectF& row) {
                column.text(row, column.font(kLineText), colour, Qt::AlignHCenter, text);
            }};
}

Row votedRow(const HallView& view) {
    return lineRow(QStringLiteral("Проголосовали: %1").arg(view.voted));
}

Row countdownRow(int seconds) {
    return {kCountdownRow, [seconds](Column& column, const QRectF& row) {
                paintLabelled(column, row, QStringLiteral("Осталось: "), QStringLiteral("%1 с").arg(seconds),
                              kCountdownDigits);
            }};
}

// An answer's bar: its share of the room's votes, the right one green.
void paintBar(Column& column, const QRectF& row, const HallView& view, int answer) {
    const int total = std::accumulate(view.votes.begin(), view.votes.end(), 0);
    const int votes = view.votes[std::size_t(answer)];
    const qreal share = total > 0 ? qreal(votes) / total : 0;
    const qreal unit = column.unit();
    const QFont font = column.font(kBarText, true);
    const QRectF letter(row.left(), row.top(), kLetterColumn * unit, row.height());
    const QRectF figures(row.right() - kShareColumn * unit, row.top(), kShareColumn * unit, row.height());
    QRectF track(letter.right(), row.center().y() - kBarThickness * unit / 2,
                 figures.left() - kColumnGap * unit - letter.right(), kBarThickness * unit);
    const bool right = answer + 1 == view.rightAnswer;
    column.text(letter, font, right ? kRightBar : ui::kOrange, Qt::AlignLeft,
                QString(QChar(kLetters[answer])));
    column.painter().fillRect(track, kBarTrack);
    track.setWidth(track.width() * share);
    column.painter().fillRect(track, right ? kRightBar : kOtherBar);
    column.text(figures, font, Qt::white, Qt::AlignRight,
                QStringLiteral("%1% (%2)").arg(std::lround(share * 100)).arg(votes));
}

std::vector<Row> closedRows(const HallView& view) {
    return {lineRow(QStringLiteral("Голосование закрыто"), ui::kOrange), votedRow(view)};
}

std::vector<Row> voteRows(const HallView& view) {
    std::vector<Row> rows;
    for (int answer = 0; answer < 4; ++answer)
        rows.push_back({kBarRow, [&view, answer](Column& column, const QRectF& row) {
                            paintBar(column, row, view, answer);
                        }});
    const int total = std::accumulate(view.votes.begin(), view.votes.end(), 0);
    rows.push_back(lineRow(QStringLiteral("Голосов: %1").arg(total)));
    return rows;
}

std::vector<Row> momentRows(const HallScreenContent& content) {
    const HallView& view = content.view;
    switch (content.moment) {
    case VoteMoment::None:
        return {};
    case VoteMoment::Open: {
        std::vector<Row> rows{votedRow(view)};
        if (content.secondsLeft > 0)
            rows.push_back(countdownRow(content.secondsLeft));
        if (content.contestantWaiting)
            rows.push_back(lineRow(QStringLiteral("Игрок ответил — ждём зал"), ui::kOrange));
        return rows;
    }
    case VoteMoment::Closed:
        return closedRows(view);
    case VoteMoment::Results:
        return view.showingVote ? voteRows(view) : closedRows(view);
    }
    return {};
}

// Spends the moment's budget on `rows`.
void paintInBudget(Column& column, const std::vector<Row>& rows) {
    const qreal height = std::accumulate(rows.begin(), rows.end(), 0.0,
                                         [](qreal sum, const Row& row) { return sum + row.height; });
    if (height > 0)
        column.fitRemaining(height);
    for (const Row& row : rows)
        row.paint(column, column.row(row.height));
}

// "1 очко", "2 очка", "5 очков", "11 очков", "21 очко".
QString pointsInWords(int points) {
    const int lastTwo = std::abs(points) % 100;
    const int last = lastTwo % 10;
    const bool teen = lastTwo >= 11 && lastTwo <= 14;
    const QString word = last == 1 && !teen                ? QStringLiteral("очко")
                         : last >= 2 && last <= 4 && !teen ? QStringLiteral("очка")
                                                           : QStringLiteral("очков");
    return QStringLiteral("%1 %2").arg(points).arg(word);
}

// "+2 за эту игру", "0 за эту игру".
QString gamePointsInWords(int points) {
    return (points > 0 ? QStringLiteral("+%1 за эту игру") : QStringLiteral("%1 за эту игру")).arg(points);
}

// One of the ten best, in words.
struct BoardEntry {
    QString place;
    QString name;
    QString points;
    QString gamePoints;
};

std::vector<BoardEntry> boardEntries(const std::vector<BoardLine>& board) {
    std::vector<BoardEntry> entries;
    for (std::size_t i = 0; i < std::min(board.size(), kBoardLines); ++i)
        entries.push_back({QStringLiteral("%1.").arg(i + 1), board[i].name, pointsInWords(board[i].points),
                           gamePointsInWords(board[i].gamePoints)});
    return entries;
}

// The board's table: a heading, then an entry a row, every other one on a
// stripe. An entry is one line where the name keeps a fair width beside the
// points, else two: place, name and the run's points, and under the name
// this game's.
class BoardTable {
  public:
    BoardTable(QPainter& painter, const QRectF& area, std::vector<BoardEntry> entries)
        : painter_(painter), entries_(std::move(entries)),
          textSize_(std::ceil(area.height() / kBoardTextsInHeight)), body_(hallFont(textSize_)),
          bold_(hallFont(textSize_, true)), gap_(kBoardGap * textSize_) {
        const qreal margin = kBoardMargin * textSize_;
        const qreal width = std::min(area.width() - 2 * margin, kWidestBoard * textSize_);
        placeWidth_ = widest(bold_, &BoardEntry::place);
        pointsWidth_ = widest(bold_, &BoardEntry::points);
        gamePointsWidth_ = widest(body_, &BoardEntry::gamePoints);
        const qreal oneLineName = width - placeWidth_ - pointsWidth_ - gamePointsWidth_ - 3 * gap_;
        twoLines_ = oneLineName < kNarrowestName * textSize_;
        // Narrower still, the points are cut short, never drawn over the place.
        if (twoLines_)
            pointsWidth_ = std::min(pointsWidth_, width - placeWidth_ - gap_);
        const qreal lines = twoLines_ ? 2 : 1;
        const qreal headingRow = kBoardHeadingRow * textSize_;
        const qreal rows = qreal(std::max<std::size_t>(entries_.size(), 1));
        rowHeight_ =
            std::min(lines * kTallestBoardLine * textSize_, (area.height() - 2 * margin - headingRow) / rows);
        const qreal height = headingRow + rows * rowHeight_;
        table_ = QRectF(area.center().x() - width / 2, area.center().y() - height / 2, width, height);
    }

    void paint() {
        const QRectF heading(table_.left(), table_.top(), table_.width(), kBoardHeadingRow * textSize_);
        drawLine(painter_, heading, hallFont(kBoardHeadingText * textSize_, true), ui::kOrange,
                 Qt::AlignHCenter, QStringLiteral("Таблица лидеров"));
        const QRectF first(table_.left(), heading.bottom(), table_.width(), rowHeight_);
        if (entries_.empty())
            drawLine(painter_, first, body_, Qt::white, Qt::AlignHCenter,
                     QStringLiteral("Пока никто не набрал очков"));
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            const QRectF row = first.translated(0, qreal(i) * rowHeight_);
            if (i % 2 == 1) {
                const qreal overhang = kBoardStripeOverhang * textSize_;
                painter_.fillRect(row.adjusted(-overhang, 0, overhang, 0), kBoardStripe);
            }
            paintEntry(entries_[i], row);
        }
    }

  private:
    qreal widest(const QFont& font, QString BoardEntry::*text) const {
        const QFontMetricsF metrics(font, painter_.device());
        qreal widest = 0;
        for (const BoardEntry& entry : entries_)
            widest = std::max(widest, metrics.horizontalAdvance(entry.*text));
        return widest;
    }

    void paintEntry(const BoardEntry& entry, const QRectF& row) {
        const QRectF line(row.left(), row.top(), row.width(), twoLines_ ? row.height() / 2 : row.height());
        const QRectF place(line.left(), line.top(), placeWidth_, line.height());
        const QRectF points(line.right() - pointsWidth_, line.top(), pointsWidth_, line.height());
        const qreal nameLeft = place.right() + gap_;
        drawLine(painter_, place, bold_, ui::kOrange, Qt::AlignRight, entry.place);
        drawLine(painter_, points, bold_, ui::kOrange, Qt::AlignRight, entry.points);
        if (twoLines_) {
            const qreal nameWidth = std::max(0.0, points.left() - gap_ - nameLeft);
            drawLine(painter_, QRectF(nameLeft, line.top(), nameWidth, line.height()), body_, Qt::white,
                     Qt::AlignLeft, entry.name);
            drawLine(painter_, QRectF(nameLeft, line.bottom(), line.right() - nameLeft, line.height()), body_,
                     Qt::white, Qt::AlignLeft, entry.gamePoints);
            return;
        }
        const QRectF gamePoints(points.left() - gap_ - gamePointsWidth_, line.top(), gamePointsWidth_,
                                line.height());
        drawLine(painter_, QRectF(nameLeft, line.top(), gamePoints.left() - gap_ - nameLeft, line.height()),
                 body_, Qt::white, Qt::AlignLeft, entry.name);
        drawLine(painter_, gamePoints, body_, Qt::white, Qt::AlignLeft, entry.gamePoints);
    }

    QPainter& painter_;
    std::vector<BoardEntry> entries_;
    qreal textSize_;
    QFont body_;
    QFont bold_;
    qreal gap_;
    qreal placeWidth_ = 0;
    qreal pointsWidth_ = 0;
    qreal gamePointsWidth_ = 0;
    bool twoLines_ = false;
    qreal rowHeight_ = 0;
    QRectF table_;
};

} // namespace

void paintHall(QPainter& painter, QRectF area, const HallScreenContent& content) {
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.fillRect(area, Qt::black);
    const qreal unit = std::min(area.width() / kNarrowestColumn, area.height() / kLowestColumn);
    Column column(painter, area, unit);
    column.text(column.row(kHeadingRow), column.font(kHeadingText, true), ui::kOrange, Qt::AlignHCenter,
                QStringLiteral("Игра с залом"));
    if (content.roomCode.isEmpty())
        column.text(column.row(kRoomRow), column.font(kRoomDigits, true), ui::kOrange, Qt::AlignHCenter,
                    QStringLiteral("нет сети"));
    else
        paintJoining(column, content);
    column.text(column.row(kLineRow), column.font(kLineText), Qt::white, Qt::AlignHCenter,
                QStringLiteral("Телефонов: %1").arg(content.view.phones));
    paintInBudget(column, momentRows(content));
    painter.restore();
}

void paintBoard(QPainter& painter, QRectF area, const HallView& view) {
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.fillRect(area, Qt::black);
    BoardTable(painter, area, boardEntries(view.board)).paint();
    painter.restore();
}

} // namespace hall
