// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/study_thread.h"

#include <QMetaObject>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "core/fpu.h"

namespace grafici {

struct StudyThread::Client {
  struct Job {
    std::uint64_t generation;
    StudySubject subject;
  };

  StudyMaker study;  // never changed: read by the thread without the lock
  // The rest under the thread's lock.
  std::optional<Job> job;  // asked and not started
  bool closed = false;     // the object is gone: deliver nothing
  // Queues an arrival on the object's thread; called with the lock held,
  // while open.
  std::function<void(std::uint64_t generation, Arrival arrival)> deliver;
};

namespace {

// The one thread and what waits for it. Never destroyed: the thread may be
// in a study when the program ends, and must not find its lock gone.
class Studies {
 public:
  static Studies& Instance() {
    static Studies* const studies = new Studies;
    return *studies;
  }

  std::mutex& Lock() { return mutex_; }

  // `client`'s job was set, with the lock held.
  void Wake(const std::shared_ptr<StudyThread::Client>& client) {
    waiting_.push_back(client);
    wake_.notify_one();
  }

 private:
  Studies() {
    std::thread([this] { Run(); }).detach();
  }

  void Run() {
    // The program's floating-point environment, as on the windows' thread.
    InitFpu();
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return !waiting_.empty(); });
      const std::shared_ptr<StudyThread::Client> client = std::move(waiting_.front());
      waiting_.pop_front();
      if (!client->job) continue;  // cancelled, or studied already
      const StudyThread::Client::Job job = *std::exchange(client->job, std::nullopt);
      lock.unlock();
      StudyThread::Arrival arrival{job.subject, std::nullopt, nullptr};
      try {
        arrival.study = Study(job.subject, StudyPositions::kWith, StudyForms::kWith, client->study);
      } catch (...) {
        arrival.fault = std::current_exception();
      }
      lock.lock();
      if (!client->closed) client->deliver(job.generation, std::move(arrival));
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<StudyThread::Client>> waiting_;
};

}  // namespace

StudyThread::StudyThread(StudyMaker study, std::function<void(const Arrival&)> arrived)
    : client_(std::make_shared<Client>()), arrived_(std::move(arrived)) {
  client_->study = std::move(study);
  client_->deliver = [this](std::uint64_t generation, Arrival arrival) {
    auto kept = std::make_shared<const Arrival>(std::move(arrival));
    QMetaObject::invokeMethod(
        &deliveries_,
        [this, generation, kept] {
          if (generation == generation_) arrived_(*kept);  // else superseded
        },
        Qt::QueuedConnection);
  };
}

StudyThread::~StudyThread() {
  if (generation_ == 0) return;  // never asked: nothing for the thread to know
  const std::lock_guard lock(Studies::Instance().Lock());
  client_->closed = true;
  client_->job.reset();
}

void StudyThread::Ask(const StudySubject& subject) {
  Studies& studies = Studies::Instance();  // the thread starts with the first study
  const std::lock_guard lock(studies.Lock());
  client_->job = Client::Job{++generation_, subject};
  studies.Wake(client_);
}

void StudyThread::Cancel() {
  if (generation_ == 0) return;  // nothing asked
  ++generation_;
  const std::lock_guard lock(Studies::Instance().Lock());
  client_->job.reset();
}

}  // namespace grafici
