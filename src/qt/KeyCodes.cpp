/*
 * Translates between Qt keys and the classic codes of KeyCodes.h. classicKey reads a key event
 * through classicKeyCode and the event's typed text. qtKeyTyping goes back from a typed character
 * to a Qt key.
 */
#include "qt/KeyCodes.h"

#include <QKeyEvent>

namespace kestrane::qt {
namespace {

struct KeyPair {
    int qt;
    int classic;
};

constexpr KeyPair namedKeys[] = {
    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},      {Qt::Key_Backtab, 9},  {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},    {Qt::Key_Shift, 16},   {Qt::Key_Control, 17}, {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19},    {Qt::Key_Escape, 27},  {Qt::Key_Space, 32},   {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},     {Qt::Key_Home, 36},    {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},       {Qt::Key_Right, 39},   {Qt::Key_Down, 40},    {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},
};

int classicKeyCode(int key) {
    // Qt's key values for A to Z and 0 to 9 are their upper-case character codes, so they pass
    // through unchanged.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) return key;
    // Function keys count up from 112: F1 gives 112, F5 gives 116.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F16) return 112 + (key - Qt::Key_F1);
    for (const KeyPair& k : namedKeys)
        if (k.qt == key) return k.classic;
    return 0;
}

}  // namespace

ClassicKey classicKey(const QKeyEvent& event) {
    ClassicKey key;
    key.keyCode = classicKeyCode(event.key());
    const Qt::KeyboardModifiers m = event.modifiers();
    key.shift = (m.testFlag(Qt::ShiftModifier) ? 1 : 0) | (m.testFlag(Qt::ControlModifier) ? 2 : 0) |
                (m.testFlag(Qt::AltModifier) ? 4 : 0);
    const QList<uint> typed = event.text().toUcs4();
    // A character is kept only when the event types exactly one, it is not 0x7F, and the key is
    // not Tab or Backtab. Otherwise ascii stays 0.
    if (typed.size() == 1 && typed.front() != 0x7F && event.key() != Qt::Key_Tab && event.key() != Qt::Key_Backtab)
        key.ascii = static_cast<int>(typed.front());
    return key;
}

int qtKeyTyping(int ascii) {
    switch (ascii) {
    case 8: return Qt::Key_Backspace;
    case 13: return Qt::Key_Return;
    case 27: return Qt::Key_Escape;
    default: break;
    }
    if (ascii >= 'a' && ascii <= 'z') return Qt::Key_A + (ascii - 'a');
    // Either case gives the same letter key: 'b' and 'B' both give Qt::Key_B.
    if (ascii >= 'A' && ascii <= 'Z') return Qt::Key_A + (ascii - 'A');
    if (ascii >= '0' && ascii <= '9') return Qt::Key_0 + (ascii - '0');
    return Qt::Key_unknown;
}

}  // namespace kestrane::qt
