/*
 * Shows queued captions in turn. Add appends and sends the cycle back to the first caption;
 * Update, called each frame, draws the current one through Show and moves on when its time is up.
 * Duration is counted in milliseconds but the fading in drawn frames, so a caption can turn
 * invisible before its turn ends. Clear must drop the two links along with the list, as they are
 * kept outside it.
 */
#include "effects/messages.h"

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/font.h"

LinkedList<tmessage> messageList;
LinkedList<tmessage>::Link currentMessage;
LinkedList<tmessage>::Link lastMessage;

void tmessage::Clear() {
    messageList.clear();
    currentMessage.reset();
    lastMessage.reset();
}

std::shared_ptr<tmessage> tmessage::Add(const std::string& text, int durationMs, int destroy, int x,
                                        int y) {
    auto caption = std::make_shared<tmessage>();
    caption->mes = text;
    caption->timer = platform::millisecs();
    caption->duration = caption->original_duration = durationMs;
    caption->alpha = 1.0f;
    caption->destroy = destroy;
    caption->mx = x;
    caption->my = y;
    // One coordinate of -1 is enough to ignore both, and a later Position then has no effect
    // because coords stays 0.
    if (x == -1 || y == -1) caption->coords = 0;
    lastMessage = messageList.pushBack(caption);
    currentMessage = messageList.first();
    return caption;
}

void tmessage::Position(int x, int y) {
    mx = x;
    my = y;
}

std::pair<int, int> tmessage::placeFor(int x, int y) const {
    if (coords == 1) return {mx, my};
    const int width = platform::textWidth(mes) + 4;
    // On a 640 wide display a text 96 wide counts as 100 and starts at 320 - 50 = 270.
    if (x == -1) x = platform::displayWidth() / 2 - width / 2;
    if (y == -1) y = platform::displayHeight() / 2 - platform::textHeight();
    return {x, y};
}

void tmessage::Show(int x, int y) {
    const auto [left, top] = placeFor(x, y);
    const float savedAlpha = platform::getAlpha();
    const platform::BlendMode savedBlend = platform::getBlend();
    const int savedRed = platform::colorRed();
    const int savedGreen = platform::colorGreen();
    const int savedBlue = platform::colorBlue();
    platform::setBlend(platform::BlendMode::Alpha);
    platform::setAlpha(alpha);
    const float fx = static_cast<float>(left);
    const float fy = static_cast<float>(top);
    // Four black copies, each shifted by one pixel, form the outline; the white copy must come
    // last to lie on top.
    platform::setColor(0, 0, 0);
    platform::drawString(mes, fx, fy);
    platform::drawString(mes, fx - 1, fy);
    platform::drawString(mes, fx + 1, fy);
    platform::drawString(mes, fx, fy - 1);
    platform::drawString(mes, fx, fy + 1);
    platform::setColor(255, 255, 255);
    platform::drawString(mes, fx, fy);
    // From 1.0 this reaches zero after about 100 calls, whatever the duration.
    alpha -= 0.01f;
    platform::setBlend(savedBlend);
    platform::setAlpha(savedAlpha);
    platform::setColor(savedRed, savedGreen, savedBlue);
}

void tmessage::Update(int x, int y) {
    if (messageList.empty() || !messageList.contains(currentMessage)) return;
    const std::shared_ptr<tmessage> caption = currentMessage->value;
    caption->Show(x, y);
    const int now = platform::millisecs();
    if (!(now > caption->timer + caption->duration)) return;
    // The caption is made ready for its next turn in the cycle, with full time and full alpha.
    caption->timer = now;
    caption->duration = caption->original_duration;
    caption->alpha = 1.0f;
    // After the last caption the first comes again.
    currentMessage = currentMessage->next ? currentMessage->next : messageList.first();
    // Its clock would otherwise still date from Add or its last turn: of two 2000 ms captions
    // added together, the second would be overdue as soon as it appeared.
    currentMessage->value->timer = now;
}
