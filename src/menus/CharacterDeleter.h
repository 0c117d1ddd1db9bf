#pragma once

/// The character-slot screen as the confirmation box sees it: notice 100 ("delete this
/// character?") answered Yes deletes the selected character through the running slot screen.
/// The slot screen implements this; the one made last is the running one, until it goes.
class CharacterDeleter {
public:
    /// The running slot screen; nullptr when none is open.
    static CharacterDeleter* Running() { return running_; }

    /// Deletes the character in the selected slot.
    virtual void actionDelete() = 0;

    CharacterDeleter(const CharacterDeleter&) = delete;
    CharacterDeleter& operator=(const CharacterDeleter&) = delete;

protected:
    CharacterDeleter() { running_ = this; }
    virtual ~CharacterDeleter() {
        if (running_ == this) running_ = nullptr;
    }

private:
    inline static CharacterDeleter* running_ = nullptr;
};
