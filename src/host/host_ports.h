#pragma once
// What the game host's rules core needs from the world around it: somewhere to send messages
// and a way to arm its two one-shot timers. TServer binds these to sockets and QTimers; tests
// and the simulator bind them to a fake outbox and a virtual clock.

#include <string_view>

namespace host {

// The host's one-shot timers: the turn timer (timer1), the bot timer (computertimer) and the
// idle timer, which hands a user's turn to the bot when the user does nothing for too long.
enum class TimerId { Turn, Computer, Idle };

class Outbox {
 public:
  virtual ~Outbox() = default;
  // Sends one message (without its terminator) to the connection in the slot.
  virtual void send(int slot, std::string_view message) = 0;
  // Closes the slot's connection. The core does its own clean-up for the slot; the adapter
  // does not report this close back.
  virtual void close(int slot) = 0;
};

class Scheduler {
 public:
  virtual ~Scheduler() = default;
  // Starts the timer with the interval. Arming a running timer with the same interval leaves
  // its countdown running; a different interval starts the countdown anew.
  virtual void arm(TimerId timer, int intervalMs) = 0;
  virtual void stop(TimerId timer) = 0;
};

}  // namespace host
