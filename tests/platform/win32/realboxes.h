#pragma once
// Answers the real message boxes and name prompts of this thread from a script while each is
// open in its own modal loop, as a player would, and keeps what each one showed. A timer of the
// thread looks for them, so it runs in whichever loop is turning; while it lives it answers
// every box and prompt the program opens.

#include "win32api.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace win32test {

struct SeenDialog {
    bool prompt = false;  // the name prompt rather than a message box
    std::string title;
    std::string text;  // a box's text, or the prompt's
    // The box's icon: "" none, else "critical", "exclamation", "information", "question" or
    // "other".
    std::string icon;
    std::vector<std::string> buttons;  // as they read, left to right
    std::string defaultButton;         // the one drawn as the default, holding the focus
    std::string field;                 // the prompt's field as it opened
    HWND owner = nullptr;
    bool ownerEnabled = true;
};

class RealBoxes {
public:
    RealBoxes();
    ~RealBoxes();
    RealBoxes(const RealBoxes&) = delete;
    RealBoxes& operator=(const RealBoxes&) = delete;

    // The buttons a yes/no question is answered with, in turn; unscripted, "No".
    void AnswerQuestion(std::string button) { answers_.push_back(std::move(button)); }
    // Names typed into the prompt, in turn; unscripted, the prompt is cancelled.
    void AnswerName(std::string name) { names_.push_back(std::move(name)); }

    // Runs while a box or prompt is open, before it is answered.
    std::function<void(const SeenDialog&)> whileOpen;

    std::vector<SeenDialog> shown;
    std::vector<std::string> Texts() const;
    void Forget() { shown.clear(); }

private:
    static void CALLBACK Look(HWND, UINT, UINT_PTR, DWORD);
    void Answer(HWND dialog);
    void AnswerBox(HWND box, const SeenDialog& seen);
    void AnswerPrompt(HWND prompt);

    UINT_PTR timer_ = 0;
    std::vector<HWND> answered_;
    std::deque<std::string> answers_;
    std::deque<std::string> names_;
};

}  // namespace win32test
