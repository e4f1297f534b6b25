/*
 * Builds the main window's scene by adding pictures, labels and menu items to one form and keeping
 * a reference to each. The constructor sets positions, starting texts and which controls begin
 * hidden, then registers the readable texts for screen readers. The remaining methods gather
 * controls into groups, so that callers can address an answer, the question display or the rank
 * banner without knowing the individual controls. These groups point at the same controls as the
 * members, so a change made through either is seen by both.
 */
#include "ui/TForm1.h"

#include "assets/Pictures.h"

namespace ui {

namespace {

using assets::Embedded;
using assets::picture;
using kit::Align;

// Larger than the 777 x 570 client area and starting above and left of it, so the edges are cut
// off: the box runs to x 913 and y 602. The four backgrounds share it, so switching between them
// does not shift the scene.
const QRect kBackgroundBox(-16, -71, 929, 673);

// Letters start hidden, although the slots beneath them are not set to be.
kit::Label& answerLetter(kit::Form& form, const char* name, QPoint at, const char* letter) {
    return form.add(kit::LabelSettings{.name = name,
                                       .box = {at, QSize(17, 25)},
                                       .text = letter,
                                       .font = kText,
                                       .colour = kOrange,
                                       .centreVertically = true,
                                       .visible = false});
}

// Neighbouring slots overlap: the upper left one ends at x 417 while the upper right one starts at
// 376, and the rows share 9 pixels. Transparency matters here, since an opaque box would cover
// part of its neighbour.
kit::Image& answerSlot(kit::Form& form, const char* name, QRect box) {
    return form.add(kit::ImageSettings{
        .name = name, .box = box, .picture = picture(Embedded::SlotFrame), .transparent = true});
}

// These labels get no box because they are storage, not display; the text passed in is the
// starting value.
kit::Label& stateLabel(kit::Form& form, const char* name, const char* text) {
    return form.add(kit::LabelSettings{.name = name, .text = text, .visible = false});
}

} // namespace

// Members are initialised in the order the class declares them, whatever the order of this list.
// The form must therefore stay declared first, as the other initialisers add to it. The order of
// adding is also the stacking order, with later controls on top: moving a declaration can put a
// frame over its own text. Take care with the letters: Label5 is "C:" at lower left and Label6 is
// "B:" at upper right, so label numbers do not follow answer order.
TForm1::TForm1()
    : form({.name = "Form1", .caption = QStringLiteral("Бранновик?"), .clientSize = {777, 570}}),
      Image15(
          form.add({.name = "Image15", .box = kBackgroundBox, .picture = picture(Embedded::BackgroundPink)})),
      Image14(
          form.add({.name = "Image14", .box = kBackgroundBox, .picture = picture(Embedded::BackgroundRed)})),
      Image13(form.add(
          {.name = "Image13", .box = kBackgroundBox, .picture = picture(Embedded::BackgroundGreen)})),
      Image1(
          form.add({.name = "Image1", .box = kBackgroundBox, .picture = picture(Embedded::BackgroundBlue)})),
      Image2(form.add({.name = "Image2",
                       .box = {520, 32, 281, 36},
                       .picture = picture(Embedded::BannerFrame),
                       .stretched = true,
                       .transparent = true,
                       .visible = false})),
      Label2(form.add(kit::LabelSettings{.name = "Label2",
                                         .box = {536, 35, 209, 32},
                                         .text = QStringLiteral("1 ВОПРОС"),
                                         .font = kText,
                                         .colour = Qt::white,
                                         .align = Align::Centre,
                                         .centreVertically = true,
                                         .visible = false})),
      Image4(answerSlot(form, "Image4", {0, 472, 417, 49})),
      Image5(answerSlot(form, "Image5", {376, 472, 425, 49})),
      Image6(answerSlot(form, "Image6", {0, 512, 417, 49})),
      Image7(answerSlot(form, "Image7", {376, 512, 417, 49})),
      Label4(answerLetter(form, "Label4", {56, 480}, "A:")),
      Label5(answerLetter(form, "Label5", {56, 520}, "C:")),
      Label6(answerLetter(form, "Label6", {432, 480}, "B:")),
      Label7(answerLetter(form, "Label7", {432, 520}, "D:")), Label8(form.add(answerTextSettings(1))),
      Label9(form.add(answerTextSettings(2))), Label10(form.add(answerTextSettings(3))),
      Label11(form.add(answerTextSettings(4))),
      Image3(form.add(kit::ImageSettings{.name = "Image3",
                                         .box = {-72, 392, 937, 81},
                                         .picture = picture(Embedded::QuestionFrame),
                                         .transparent = true})),
      Label3(form.add(questionTextSettings())),
      Image9(form.add(kit::ImageSettings{.name = "Image9",
                                         .box = {0, 448, 777, 113},
                                         .picture = picture(Embedded::RankBackdrop),
                                         .stretched = true,
                                         .visible = false})),
      Image10(form.add(kit::ImageSettings{.name = "Image10",
                                          .box = {-72, 464, 857, 105},
                                          .picture = picture(Embedded::QuestionFrame),
                                          .transparent = true,
                                          .visible = false})),
      Label15(form.add(kit::LabelSettings{.name = "Label15",
                                          .box = {34, 472, 713, 57},
                                          .text = QStringLiteral("ХАКЕР"),
                                          .font = {.family = "Arial Black", .pixelSize = 32, .bold = true},
                                          .colour = Qt::white,
                                          .align = Align::Centre,
                                          .centreVertically = true,
                                          .visible = false})),
      Image11(form.add(kit::ImageSettings{.name = "Image11",
                                          .box = {72, 488, 33, 25},
                                          .picture = picture(Embedded::RankDiamond),
                                          .stretched = true,
                                          .transparent = true,
                                          .visible = false})),
      Image12(form.add(kit::ImageSettings{.name = "Image12",
                                          .box = {680, 488, 33, 25},
                                          .picture = picture(Embedded::RankDiamond),
                                          .stretched = true,
                                          .transparent = true,
                                          .visible = false})),
      Label16(form.add(kit::LabelSettings{.name = "Label16",
                                          .box = {312, 104, 449, 41},
                                          .text = QStringLiteral("Версия"),
                                          .font = {.pixelSize = 32, .bold = true},
                                          .colour = kOrange,
                                          .align = Align::Right,
                                          .visible = false})),
      Label17(form.add(kit::LabelSettings{.name = "Label17",
                                          .box = {328, 160, 433, 225},
                                          .text = QStringLiteral("Brannovik? v1.0 b131"),
                                          .font = {.pixelSize = 32, .bold = true},
                                          .colour = Qt::white,
                                          .align = Align::Right,
                                          .wrap = true,
                                          .visible = false})),
      Label19(form.add(kit::LabelSettings{.name = "Label19",
                                          .box = {376, 416, 385, 25},
                                          .text = QStringLiteral("Для начала новой игры нажмите <Ctrl+N>"),
                                          .font = {.pixelSize = 13, .bold = true},
                                          .colour = kSilver,
                                          .align = Align::Right,
                                          .visible = false})),
      Label12(stateLabel(form, "Label12", "")), Label13(stateLabel(form, "Label13", "1")),
      Label14(stateLabel(form, "Label14", "FINAL ANSWER")), Label18(stateLabel(form, "Label18", "1")),
      Label20(stateLabel(form, "Label20", "0")), Label21(stateLabel(form, "Label21", "1")),
      NewGame1(form.add(kit::MenuItemSettings{.name = "NewGame1",
                                              .caption = "New Game",
                                              .shortcut = {Qt::Key_N, Qt::ControlModifier},
                                              .enabled = false})),
      FinalQuestion1(
          form.add(kit::MenuItemSettings{.name = "FinalQuestion1",
                                         .caption = "Final Question",
                                         .shortcut = {Qt::Key_F, Qt::ControlModifier | Qt::AltModifier}})) {
    form.setMain(true);
    form.setIcon(assets::programIcon());
    // Runs in the body, when the reference members it passes on are already bound.
    exposeToScreenReaders();
}

// Reading order is kept apart from stacking order: the question text is added to the form after
// the answers but must be read before them.
void TForm1::exposeToScreenReaders() {
    kit::ReadingOrder& reading = form.readingOrder();
    reading.add(Label2);
    reading.add(Label3);
    // Each answer is read with its letter ("A: ..."), as one text.
    for (const AnswerControls& answer : answers())
        reading.add(answer.letter, answer.text);
    reading.add(Label15);
    reading.add(Label16);
    reading.add(Label17);
    reading.add(Label19);
}

// Index 0 to 3 stands for A to D, so a question's key k belongs to answers()[k - 1]. The crossed
// numbers are intended: Image5 sits at upper right with Label6, "B:", and Image6 at lower left
// with Label5, "C:". The method is const, yet callers can change the controls, because constness
// does not reach through reference members.
std::array<AnswerControls, questions::AnswerCount> TForm1::answers() const {
    return {{{Image4, Label4, Label8},
             {Image5, Label6, Label9},
             {Image6, Label5, Label10},
             {Image7, Label7, Label11}}};
}

// The 16 are two for the banner, two for the question, then four slots, four letters and four
// texts. When changing the size, change the list too: an array of 17 with 16 entries compiles and
// ends in a null pointer.
std::array<kit::Control*, 16> TForm1::questionDisplay() const {
    return {&Image2, &Label2, &Image3, &Label3, &Image4, &Image5, &Image6,  &Image7,
            &Label4, &Label5, &Label6, &Label7, &Label8, &Label9, &Label10, &Label11};
}

// The four start hidden and have to be shown together. The frame spans y 464 to 569 and was added
// after the answer slots, which span 472 to 561, so it lies over them. The diamonds fall inside
// the text label's box and were added after it, which keeps them on top.
std::array<kit::Control*, 4> TForm1::rankBanner() const {
    return {&Image10, &Image11, &Image12, &Label15};
}

} // namespace ui
