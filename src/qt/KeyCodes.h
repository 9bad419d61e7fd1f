#pragma once
// Qt key events as the models' KeyDown and KeyPress handlers see keys: classic key codes
// (letters and digits as their upper-case characters, F1 = 112, Left = 37, ...), a shift
// mask (1 Shift, 2 Ctrl, 4 Alt) and the typed character's code.
class QKeyEvent;

namespace kestrane::qt {

struct ClassicKey {
    int keyCode = 0;  // 0: a key the handlers do not know
    int shift = 0;
    int ascii = 0;    // 0: the key types no character
};

ClassicKey classicKey(const QKeyEvent& event);
// The Qt key that types the character `ascii`, for a key a KeyPress handler replaced.
int qtKeyTyping(int ascii);

}  // namespace kestrane::qt
