#pragma once
// Floating captions: one queue shown one caption at a time, each for its
// duration, in a cycle that never ends.
#include <memory>
#include <string>
#include <utility>

#include "level/linked_list.h"

class tmessage {
public:
    int original_duration = 0;  // ms, as given to Add
    std::string mes;
    int timer = 0;     // clock when the current showing began
    int duration = 0;  // ms before the next caption
    float alpha = 0.0f;
    int mx = 0, my = 0;
    int coords = 1;   // 1: at (mx, my); 0: where Update says
    int destroy = 0;  // stored only: captions leave only through Clear

    static void Clear();
    // Appended; the cycle starts again at the first caption. x or y -1
    // lets Update place it.
    static std::shared_ptr<tmessage> Add(const std::string& text, int durationMs, int destroy,
                                         int x, int y);
    void Position(int x, int y);
    // Draws the caption once, outlined in black, and fades it a little.
    void Show(int x, int y);
    // Once per frame: shows the current caption and moves the cycle on.
    static void Update(int x, int y);

    // Where Show draws: -1 centres on that axis; coords 1 overrides both.
    std::pair<int, int> placeFor(int x, int y) const;
};

extern LinkedList<tmessage> messageList;
extern LinkedList<tmessage>::Link currentMessage;  // the caption being shown
extern LinkedList<tmessage>::Link lastMessage;     // the caption added last
