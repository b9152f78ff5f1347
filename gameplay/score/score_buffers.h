#pragma once

#include <map>

namespace Jastrel::Gameplay {

/// Points by run length or by escape number. A count without a row is worth the nearest lower row, or nothing.
using PointsByCount = std::map<int, int>;

/// Scores matched runs: the n-th run of a combo is worth n times its row.
class CarMultiplyBuffer {
public:
    explicit CarMultiplyBuffer(PointsByCount countToPoints);

    int GetNext(int count);

    /// Ends the combo and gives the number of runs it had.
    int GetCombo();

    int GetLast() const { return score_; }

private:
    PointsByCount countToPoints_;
    int combo_ = 0;
    int score_ = 0;
};

/// Scores the cars that drive off the board in one move: each takes the next row, and the last row repeats.
class CarRunBuffer {
public:
    explicit CarRunBuffer(PointsByCount countToPoints);

    int GetNext();
    void Reset() { count_ = 0; }
    int GetLast() const { return result_; }

private:
    PointsByCount countToPoints_;
    int count_ = 0;
    int result_ = 0;
};

}  // namespace Jastrel::Gameplay
