// The main window: a 777 x 570 scene of layered pictures and labels. The
// members below are its window description, read top to bottom in stacking
// order; behaviour lives in the game operations, never here.
#pragma once

#include "kit/Button.h"
#include "kit/Form.h"
#include "kit/Timer.h"
#include "questions/SetShape.h"
#include "ui/TextSettings.h"

#include <QColor>
#include <array>

namespace ui {

inline const QColor kOrange(255, 128, 0);
inline const QColor kSilver(192, 192, 192);

// The controls of one answer: its slot picture, letter label and text label.
struct AnswerControls {
    kit::Image& slot;
    kit::Label& letter;
    kit::Label& text;
};

class TForm1 {
  public:
    TForm1();

    kit::Form form;

    // Backgrounds, the topmost visible one is seen.
    kit::Image& Image15;
    kit::Image& Image14;
    kit::Image& Image13;
    kit::Image& Image1;
    // Question-number banner.
    kit::Image& Image2;
    kit::Label& Label2;
    // Answer slots and their labels.
    kit::Image& Image4;
    kit::Image& Image5;
    kit::Image& Image6;
    kit::Image& Image7;
    kit::Label& Label4;
    kit::Label& Label5;
    kit::Label& Label6;
    kit::Label& Label7;
    kit::Label& Label8;
    kit::Label& Label9;
    kit::Label& Label10;
    kit::Label& Label11;
    // Question frame and text.
    kit::Image& Image3;
    kit::Label& Label3;
    // Rank screen.
    kit::Image& Image9;
    kit::Image& Image10;
    kit::Label& Label15;
    kit::Image& Image11;
    kit::Image& Image12;
    // Credits and prompt.
    kit::Label& Label16;
    kit::Label& Label17;
    kit::Label& Label19;
    // Hidden labels that hold game state.
    kit::Label& Label12;
    kit::Label& Label13;
    kit::Label& Label14;
    kit::Label& Label18;
    kit::Label& Label20;
    kit::Label& Label21;

    // Hidden buttons: each one's click is a game operation.
    kit::Button Button3{"Button3", "Start Game"};
    kit::Button Button1{"Button1", "Final Answer"};
    kit::Button Button2{"Button2", "Wrong;"};
    kit::Button Button4{"Button4", "5"};
    kit::Button Button5{"Button5", "10"};
    kit::Button Button7{"Button7", "15"};
    kit::Button Button8{"Button8", "Good Bye!"};
    // The loaders of the levels, one each, in level order.
    std::array<kit::Button, questions::LevelCount> loaderButtons{{
        {"Button6", "1"},
        {"Button9", "2"},
        {"Button10", "3"},
        {"Button11", "4"},
        {"Button12", "5"},
        {"Button13", "6"},
        {"Button14", "7"},
        {"Button15", "8"},
        {"Button16", "9"},
        {"Button17", "10"},
        {"Button18", "11"},
        {"Button19", "12"},
        {"Button20", "13"},
        {"Button21", "14"},
        {"Button22", "15"},
    }};

    // Intervals in ms. The rules window opens this long after start-up.
    static constexpr int kRulesWindowDelay = 10;
    kit::Timer Timer2{"Timer2", kRulesWindowDelay, true};
    // The first game starts this long after the rules window's Start.
    static constexpr int kFirstGameDelay = 1500;
    kit::Timer Timer3{"Timer3", kFirstGameDelay, false};
    // A won game's background changes colour at this pace.
    static constexpr int kBackgroundCycleStep = 500;
    kit::Timer Timer4{"Timer4", kBackgroundCycleStep, false};
    // Each credits slide stays this long.
    static constexpr int kCreditsSlideTime = 4444;
    kit::Timer Timer5{"Timer5", kCreditsSlideTime, false};
    // The prompt under the credits shows and hides at this pace.
    static constexpr int kPromptBlinkHalf = 950;
    kit::Timer Timer6{"Timer6", kPromptBlinkHalf, false};

    // MainMenu1: never drawn, only its shortcuts act.
    kit::MenuItem& NewGame1;
    kit::MenuItem& FinalQuestion1;

    // Answer A, B, C, D -> its controls.
    std::array<AnswerControls, questions::AnswerCount> answers() const;
    // The question display: banner, question frame and text, the four answers.
    std::array<kit::Control*, 16> questionDisplay() const;
    // The rank banner with its two diamonds and text; the final screens add the
    // light-burst strip behind it.
    std::array<kit::Control*, 4> rankBanner() const;

    // The controls the game and the screen effects change, by their role.
    kit::Image& bannerFrame() const { return Image2; }
    kit::Label& bannerText() const { return Label2; } // "N ВОПРОС"
    kit::Image& questionFrame() const { return Image3; }
    kit::Label& questionText() const { return Label3; }
    kit::Label& rankText() const { return Label15; }
    kit::Image& lightBurst() const { return Image9; }
    kit::Label& creditsHeading() const { return Label16; }
    kit::Label& creditsBody() const { return Label17; }
    // "press Ctrl+N for a new game", or how to quit after the last game
    kit::Label& prompt() const { return Label19; }
    // The backgrounds by colour; the topmost visible one is seen.
    kit::Image& blueBackground() const { return Image1; }
    kit::Image& greenBackground() const { return Image13; }
    kit::Image& redBackground() const { return Image14; }
    kit::Image& pinkBackground() const { return Image15; }
    std::array<const kit::Image*, 4> backgrounds() const { return {&Image1, &Image13, &Image14, &Image15}; }

  private:
    // The texts a screen reader reads, in reading order: banner, question,
    // answers, rank, credits, prompt. The state labels are never among them.
    void exposeToScreenReaders();
};

} // namespace ui
