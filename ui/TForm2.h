// The rules window: the rules, the answer keys, a link to the maker's page and
// the two buttons Start and Exit. Its window description, in stacking order.
#pragma once

#include "kit/Form.h"

namespace ui {

class TForm2 {
  public:
    // `makerAddress` is the maker's web page, shown as the link's text.
    explicit TForm2(const QString& makerAddress);

    kit::Form form;

    kit::Image& Image1;
    kit::Label& Label1;
    kit::Label& Label2;
    kit::Label& Label3;
    kit::Image& Image2;
    kit::Label& Label4;
    kit::PushButton& BitBtn1; // "Старт"
    kit::PushButton& BitBtn2; // "Выход"
};

} // namespace ui
