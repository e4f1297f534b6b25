/*
 * Builds the rules window: a background picture, three paragraphs of rules, a banner with the
 * maker's address, and the start and exit buttons. The constructor does the whole job, adding
 * controls from back to front and then registering the texts for screen readers. It attaches no
 * action to the buttons or the address; it just keeps references through which that can be done.
 * The orange of the rules text comes from TForm1.h.
 */
#include "ui/TForm2.h"

#include "assets/Pictures.h"
#include "ui/TForm1.h"

namespace ui {

namespace {

const kit::Font kRulesFont{.family = "Arial", .pixelSize = 16, .bold = true};
const kit::Font kButtonFont{.pixelSize = 11};

// Wraps the text within the box's width, so a longer text needs more height. There is little room
// to spare, as the boxes already overlap by 9 pixels: Label1 ends at y 161 and Label2 starts at
// 152.
kit::Label& rules(kit::Form& form, const char* name, QRect box, const QString& text) {
    return form.add(kit::LabelSettings{
        .name = name, .box = box, .text = text, .font = kRulesFont, .colour = kOrange, .wrap = true});
}

} // namespace

// The form has to be declared before the controls in the class, since their initialisers add to
// it. The address is supplied by the caller and shown unchanged as the text of Label4, on top of
// the stretched banner.
TForm2::TForm2(const QString& makerAddress)
    : form({.name = "Form2",
            .caption = QStringLiteral("Бранновик? [ПРАВИЛА ИГРЫ]"),
            .clientSize = {561, 328},
            .frame = kit::Frame::NoButtons}),
      Image1(form.add(kit::ImageSettings{.name = "Image1",
                                         .box = {-40, -48, 641, 425},
                                         .picture = assets::picture(assets::Embedded::RulesBackground)})),
      Label1(rules(
          form, "Label1", {16, 16, 529, 145},
          QStringLiteral("Правила игры просты: всего 15 вопросов, разделенные на 3 группы. Ответив на "
                         "первые 5, вы становитесь \"Продвинутым чайником\", ещё за 5 вопросов вам будет "
                         "присвоено звание \"Юзер\". Если же вы ответите правильно на все 15 вопросов "
                         "игры. то станете \"Хакером\". Все вопросы на компьютерную тематику."))),
      Label2(rules(form, "Label2", {16, 152, 529, 57},
                   QStringLiteral("Для ответа на вопросы используйте клавиши \"A\". \"B\". \"C\", \"D\" или "
                                  "\"1\", \"2\", \"3\", \"4\"."))),
      Label3(
          rules(form, "Label3", {16, 200, 529, 57},
                QStringLiteral("Чтобы начать игру, нажмите \"Старт\", для завершения нажмите \"Выход\"."))),
      Image2(form.add(kit::ImageSettings{.name = "Image2",
                                         .box = {248, 272, 353, 41},
                                         .picture = assets::picture(assets::Embedded::BannerFrame),
                                         .stretched = true,
                                         .transparent = true})),
      Label4(form.add(kit::LabelSettings{.name = "Label4",
                                         .box = {264, 280, 265, 25},
                                         .text = makerAddress,
                                         .font = {.family = "Eras Demi ITC", .pixelSize = 13, .bold = true},
                                         .colour = Qt::white,
                                         .align = kit::Align::Centre,
                                         .centreVertically = true})),
      BitBtn1(form.add(kit::PushButtonSettings{.name = "BitBtn1",
                                               .box = {16, 280, 97, 25},
                                               .caption = QStringLiteral("Старт"),
                                               .glyph = kit::Glyph::Ok,
                                               .isDefault = true,
                                               .font = kButtonFont})),
      BitBtn2(form.add(kit::PushButtonSettings{.name = "BitBtn2",
                                               .box = {128, 280, 97, 25},
                                               .caption = QStringLiteral("Выход"),
                                               .glyph = kit::Glyph::Abort,
                                               .font = kButtonFont})) {
    kit::ReadingOrder& reading = form.readingOrder();
    // Pointers are used because a braced list cannot hold references; the order of the list is the
    // order of reading.
    for (const kit::Label* text : {&Label1, &Label2, &Label3})
        reading.add(*text);
    // Registered as a link rather than plain text, and last, so it is read after the rules.
    reading.add(Label4, kit::Reading::Link);
}

} // namespace ui
