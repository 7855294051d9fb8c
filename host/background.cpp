/*
 * Runs each job on a thread of its own and queues the completion it returns; deliver() runs that
 * queue on the calling thread, then joins finished threads once none runs. A running count kept
 * under the mutex, signalled through the idle condition, lets waitIdle() block until every job has
 * ended. stop() raises the shared stop flag, joins every thread and drops undelivered completions.
 */
#include "host/background.h"

#include <chrono>
#include <utility>

namespace host {

BackgroundWork::~BackgroundWork() {
    stop();
}

void BackgroundWork::run(Job job) {
    std::lock_guard<std::mutex> guard(lock);
    stopping = false;
    ++running;
    threads.emplace_back([this, work = std::move(job)] {
        std::function<void()> done;
        try {
            // A job that throws queues nothing but still reaches the decrement below, so
            // waitIdle() and reapFinished() never wait on it forever.
            done = work(stopping);
        } catch (...) {
            done = nullptr;
        }
        std::lock_guard<std::mutex> finished(lock);
        if (done && !stopping) {
            completions.push_back(std::move(done));
        }
        --running;
        idle.notify_all();
    });
}

std::size_t BackgroundWork::deliver() {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard<std::mutex> guard(lock);
        // Completions run after the lock is released, so one that calls run() does not block on
        // this same non-recursive mutex.
        due.swap(completions);
    }
    for (auto& completion : due) {
        completion();
    }
    reapFinished();
    return due.size();
}

bool BackgroundWork::waitIdle(double maxSeconds) {
    std::unique_lock<std::mutex> guard(lock);
    return idle.wait_for(guard, std::chrono::duration<double>(maxSeconds),
                         [this] { return running == 0; });
}

void BackgroundWork::stop() {
    std::vector<std::thread> all;
    {
        std::lock_guard<std::mutex> guard(lock);
        stopping = true;
        all.swap(threads);
    }
    for (std::thread& thread : all) {
        thread.join();
    }
    std::lock_guard<std::mutex> guard(lock);
    completions.clear();
}

// Threads whose job has ended are joined once nothing runs, so that they do not pile up.
void BackgroundWork::reapFinished() {
    std::vector<std::thread> done;
    {
        std::lock_guard<std::mutex> guard(lock);
        if (running != 0) {
            return;
        }
        done.swap(threads);
    }
    for (std::thread& thread : done) {
        thread.join();
    }
}

} // namespace host
