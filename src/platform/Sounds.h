#pragma once
// Sounds. The game never starts one from code here; it only stops them all (the connectivity
// pop-up and the exit dialog do). The calls are counted so that tests can see them.
namespace platform {

class Sounds {
public:
    static void stopAll() { ++count(); }
    static int stopAllCount() { return count(); }
    static void reset() { count() = 0; }

private:
    static int& count() {
        static int n = 0;
        return n;
    }
};

}  // namespace platform
