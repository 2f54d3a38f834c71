#pragma once
// A game timer that never nests: a tick that falls due while another tick is handled, or while
// a notice or the name prompt is open, is dropped, and the interval is kept.

#include <QObject>
#include <QTimer>
#include <functional>

class GameTimer : public QObject {
    Q_OBJECT
public:
    GameTimer(int intervalMs, std::function<void()> onTick, QObject* parent = nullptr);
    ~GameTimer() override;

    void SetRunning(bool on);
    bool IsRunning() const;
    int Interval() const;

    // What a timeout does; tests call it to drive the game without waiting.
    void Tick();

    // Stops every game timer for good; called when the program ends.
    static void StopAll();

private:
    QTimer timer_;
    std::function<void()> onTick_;
    bool inTick_ = false;
};
