#include "hall/HallScreen.h"

#include "hall/QrCode.h"
#include "kit/Font.h"
#include "ui/TForm1.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numeric>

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
constexpr qreal kCountRow = 32;
constexpr qreal kCountText = 22;
constexpr qreal kBarRow = 36;
constexpr qreal kBarThickness = 22;
constexpr qreal kBarText = 19;
constexpr qreal kLetterColumn = 30;
constexpr qreal kShareColumn = 104;
constexpr qreal kBoardHeadingRow = 36;
constexpr qreal kBoardRow = 26;
constexpr qreal kBoardText = 19;
constexpr qreal kPlaceColumn = 34;
constexpr qreal kColumnGap = 8;

constexpr std::size_t kBoardLines = 10;
constexpr char kLetters[] = "ABCD";

const QColor kRightBar(40, 180, 70);
const QColor kOtherBar(150, 150, 150);
const QColor kBarTrack(40, 40, 40);

// The strip's rows from the top down: each row takes its height off the area.
class Column {
  public:
    Column(QPainter& painter, QRectF area, qreal unit)
        : painter_(painter), width_(std::min(area.width(), kWidestColumn * unit) - 2 * kMargin * unit),
          left_(area.center().x() - width_ / 2), top_(area.top() + kMargin * unit), unit_(unit) {}

    qreal unit() const { return unit_; }
    qreal top() const { return top_; }
    qreal width() const { return width_; }
    QPainter& painter() const { return painter_; }
    // The next `designHeight` of the column.
    QRectF row(qreal designHeight) { return rowOfPixels(designHeight * unit_); }
    QRectF rowOfPixels(qreal height) {
        const QRectF taken(left_, top_, width_, height);
        top_ += height;
        return taken;
    }
    QFont font(qreal designSize, bool bold = false) const {
        kit::loadFonts();
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(std::max(1, int(std::lround(designSize * unit_))));
        font.setBold(bold);
        return font;
    }
    // One line of plain text in `box`, cut with an ellipsis where it does not fit.
    void text(const QRectF& box, const QFont& font, const QColor& colour, Qt::Alignment align,
              const QString& text) const {
        painter_.setFont(font);
        painter_.setPen(colour);
        const QString shown =
            QFontMetricsF(font, painter_.device()).elidedText(text, Qt::ElideRight, box.width());
        painter_.drawText(box, int(align | Qt::AlignVCenter | Qt::TextSingleLine), shown);
    }

  private:
    QPainter& painter_;
    qreal width_;
    qreal left_;
    qreal top_;
    qreal unit_;
};

// The height, in design pixels, of what shows below the phones' count.
qreal momentHeight(const HallView& view) {
    if (view.showingBoard)
        return kBoardHeadingRow + kBoardRow * qreal(std::min(view.board.size(), kBoardLines));
    if (view.showingVote)
        return kBarRow * 4 + kCountRow;
    return view.votingOpen ? kCountRow : 0;
}

// "Код комнаты: 4821", the digits large, centred on their common baseline.
void paintRoomCode(Column& column, const QRectF& row, const QString& code) {
    const QFont label = column.font(kCountText);
    const QFont digits = column.font(kRoomDigits, true);
    const QString labelText = QStringLiteral("Код комнаты: ");
    const QFontMetricsF labelMetrics(label, column.painter().device());
    const QFontMetricsF digitsMetrics(digits, column.painter().device());
    const qreal labelWidth = labelMetrics.horizontalAdvance(labelText);
    const qreal left = row.center().x() - (labelWidth + digitsMetrics.horizontalAdvance(code)) / 2;
    const qreal baseline = row.center().y() + (digitsMetrics.ascent() - digitsMetrics.descent()) / 2;
    QPainter& painter = column.painter();
    painter.setFont(label);
    painter.setPen(Qt::white);
    painter.drawText(QPointF(left, baseline), labelText);
    painter.setFont(digits);
    painter.setPen(ui::kOrange);
    painter.drawText(QPointF(left + labelWidth, baseline), code);
}

// Four bars A-D: each answer's share of the room's votes, the right one green.
void paintVote(Column& column, const HallView& view) {
    const int total = std::accumulate(view.votes.begin(), view.votes.end(), 0);
    const QFont font = column.font(kBarText, true);
    const qreal unit = column.unit();
    for (int answer = 0; answer < 4; ++answer) {
        const QRectF row = column.row(kBarRow);
        const int votes = view.votes[std::size_t(answer)];
        const qreal share = total > 0 ? qreal(votes) / total : 0;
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
    column.text(column.row(kCountRow), column.font(kCountText), Qt::white, Qt::AlignHCenter,
                QStringLiteral("Голосов: %1").arg(total));
}

// The ten best of the run: place, name, points and, in brackets, this game's.
void paintBoard(Column& column, const std::vector<BoardLine>& board) {
    column.text(column.row(kBoardHeadingRow), column.font(kCountText, true), ui::kOrange, Qt::AlignHCenter,
                QStringLiteral("Таблица лидеров"));
    const QFont font = column.font(kBoardText);
    const QFontMetricsF metrics(font, column.painter().device());
    const std::size_t lines = std::min(board.size(), kBoardLines);
    QStringList points;
    qreal pointsWidth = 0;
    for (std::size_t i = 0; i < lines; ++i) {
        points << QStringLiteral("%1 (+%2)").arg(board[i].points).arg(board[i].gamePoints);
        pointsWidth = std::max(pointsWidth, metrics.horizontalAdvance(points.last()));
    }
    const qreal unit = column.unit();
    for (std::size_t i = 0; i < lines; ++i) {
        const QRectF row = column.row(kBoardRow);
        const QRectF place(row.left(), row.top(), kPlaceColumn * unit, row.height());
        const QRectF score(row.right() - pointsWidth, row.top(), pointsWidth, row.height());
        const qreal nameLeft = place.right() + kColumnGap * unit;
        const QRectF name(nameLeft, row.top(), score.left() - kColumnGap * unit - nameLeft, row.height());
        column.text(place, font, ui::kOrange, Qt::AlignRight, QStringLiteral("%1.").arg(i + 1));
        column.text(name, font, Qt::white, Qt::AlignLeft, board[i].name);
        column.text(score, font, Qt::white, Qt::AlignRight, points[qsizetype(i)]);
    }
}

} // namespace

void paintHall(QPainter& painter, QRectF area, const HallScreenContent& content) {
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.fillRect(area, Qt::black);
    const qreal unit = std::min(area.width() / kNarrowestColumn, area.height() / kLowestColumn);
    Column column(painter, area, unit);
    const HallView& view = content.view;
    column.text(column.row(kHeadingRow), column.font(kHeadingText, true), ui::kOrange, Qt::AlignHCenter,
                QStringLiteral("Игра с залом"));

    const bool networked = !content.roomCode.isEmpty();
    if (networked) {
        // The code takes what the rows below leave, up to the column's width.
        const qreal rowsBelow =
            2 * kCodeGap + kAddressRow + kRoomRow + kCountRow + momentHeight(view) + kMargin;
        const qreal side = std::clamp(area.bottom() - column.top() - rowsBelow * unit, 0.0, column.width());
        column.row(kCodeGap);
        QrCode(content.pageAddress).paint(painter, column.rowOfPixels(side));
        column.row(kCodeGap);
        column.text(column.row(kAddressRow), column.font(kAddressText), Qt::white, Qt::AlignHCenter,
                    content.shownAddress);
        paintRoomCode(column, column.row(kRoomRow), content.roomCode);
    } else {
        column.text(column.row(kRoomRow), column.font(kRoomDigits, true), ui::kOrange, Qt::AlignHCenter,
                    QStringLiteral("нет сети"));
    }
    column.text(column.row(kCountRow), column.font(kCountText), Qt::white, Qt::AlignHCenter,
                QStringLiteral("Телефонов: %1").arg(view.phones));

    if (view.showingBoard)
        paintBoard(column, view.board);
    else if (view.showingVote)
        paintVote(column, view);
    else if (view.votingOpen)
        column.text(column.row(kCountRow), column.font(kCountText), Qt::white, Qt::AlignHCenter,
                    QStringLiteral("Проголосовали: %1").arg(view.voted));
    painter.restore();
}

} // namespace hall
