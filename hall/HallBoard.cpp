#include "hall/HallBoard.h"

#include "hall/HallText.h"
#include "ui/TForm1.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace hall {

namespace {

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

void paintBoard(QPainter& painter, QRectF area, const HallView& view) {
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.fillRect(area, Qt::black);
    BoardTable(painter, area, boardEntries(view.board)).paint();
    painter.restore();
}

} // namespace hall
