#pragma once
// SIGTERM and SIGINT as a request to close the app: the handler only notes the signal, and the
// window's loop or the scenario runner closes the app the way the window's close button does
// (a deactivation first, which saves the game, then the end).
namespace app {

// Catches SIGTERM and SIGINT while it lives; the handlers that were there before come back after.
class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;
};

// The signal that asked the app to close since the QuitSignals guard was made (0: none).
int quitSignal();

}  // namespace app
