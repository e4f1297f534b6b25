#include "hall/HallScreen.h"

#include "hall/HallText.h"
#include "hall/QrCode.h"
#include "questions/SetShape.h"
#include "ui/TForm1.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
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

const QColor kRightBar(40, 180, 70);
const QColor kOtherBar(150, 150, 150);
const QColor kBarTrack(40, 40, 40);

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

// A label in white and, large in orange, its value ("Код зала: 482 913"),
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
    paintLabelled(column, column.row(kRoomRow), QStringLiteral("Код зала: "),
                  spacedRoomCode(content.roomCode), kRoomDigits);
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
                QString(QChar(questions::answerLetter(answer + 1))));
    column.painter().fillRect(track, kBarTrack);
    track.setWidth(track.width() * share);
    column.painter().fillRect(track, right ? kRightBar : kOtherBar);
    column.text(figures, font, Qt::white, Qt::AlignRight,
                QStringLiteral("%1% (%2)").arg(std::lround(share * 100)).arg(votes));
}

std::vector<Row> closedRows(const HallView& view) {
    return {lineRow(QStringLiteral("Голосование закрыто"), ui::kOrange), votedRow(view)};
}

// The bars and, unless someone is guessing the code, the total of votes:
// the bars give each answer's, and the notice of the guessing takes its place.
std::vector<Row> voteRows(const HallView& view) {
    std::vector<Row> rows;
    for (int answer = 0; answer < questions::AnswerCount; ++answer)
        rows.push_back({kBarRow, [&view, answer](Column& column, const QRectF& row) {
                            paintBar(column, row, view, answer);
                        }});
    const int total = std::accumulate(view.votes.begin(), view.votes.end(), 0);
    if (!view.guessingCode)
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

// While someone is guessing the code, the room is told to come in by the QR
// code instead: first in the moment's budget, right below the phones' count,
// on two lines, since on one it would fit no column. It adds to the moment's
// rows, but for the room's vote, where it takes the total's place.
std::vector<Row> guessingRows(const HallView& view) {
    if (!view.guessingCode)
        return {};
    return {lineRow(QStringLiteral("кто-то подбирает код —"), ui::kOrange),
            lineRow(QStringLiteral("входите по QR-коду"), ui::kOrange)};
}

// What shares the moment's budget, from the top.
std::vector<Row> budgetRows(const HallScreenContent& content) {
    std::vector<Row> rows = guessingRows(content.view);
    std::vector<Row> moment = momentRows(content);
    rows.insert(rows.end(), std::make_move_iterator(moment.begin()), std::make_move_iterator(moment.end()));
    return rows;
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
    paintInBudget(column, budgetRows(content));
    painter.restore();
}

} // namespace hall
