/*
 * Holds each ticket as expected until its letter is posted, and the letter as arrived until it is
 * collected, with one mutex over both tables.
 */
#include "engine/async/Background.h"

#include <algorithm>

#include "engine/async/Scheduler.h"

namespace Engine {

Mailbox::Ticket Mailbox::Expect(BackgroundKind kind) {
  const std::scoped_lock lock(_mutex);
  _expected.emplace(_nextTicket, kind);
  return _nextTicket++;
}

void Mailbox::Post(Ticket ticket, Letter letter) {
  const std::scoped_lock lock(_mutex);
  // Both tables change under one lock, so a waiter that finds nothing expected can already collect
  // the letter.
  _expected.erase(ticket);
  _arrived.emplace(ticket, std::move(letter));
  _posted.notify_all();
}

void Mailbox::WaitForAll(bool durableOnly) {
  const auto holdsUp = [&](const auto& entry) { return !durableOnly || entry.second == BackgroundKind::Durable; };
  std::unique_lock lock(_mutex);
  _posted.wait(lock, [&] { return std::ranges::none_of(_expected, holdsUp); });
}

void Mailbox::Collect(std::vector<Letter>& letters) {
  const std::scoped_lock lock(_mutex);
  // Letters are moved out but not run here, where the mutex is held.
  for (auto& [ticket, letter] : _arrived) letters.push_back(std::move(letter));
  _arrived.clear();
}

std::shared_ptr<Mailbox> Detail::CurrentMailbox() { return Scheduler::Current().GetMailbox(); }

}  // namespace Engine
