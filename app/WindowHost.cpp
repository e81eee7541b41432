/*
 * Hands lines from a blocking reader thread to the main thread through a queue and an end flag
 * under one mutex, and steps the window's frames.
 */
#include "app/WindowHost.h"

#include <iostream>

WindowHost::~WindowHost() {
    // The reader blocks in getline; it ends with the process.
    if (reader_.joinable()) reader_.detach();
}

void WindowHost::StartReadingStdin() {
    reader_ = std::thread([this] {
        for (std::string line; std::getline(std::cin, line);) {
            std::lock_guard lock(mutex_);
            lines_.push_back(line);
        }
        std::lock_guard lock(mutex_);
        ended_ = true;
    });
}

bool WindowHost::TakeLine(std::string& line) {
    std::lock_guard lock(mutex_);
    if (lines_.empty()) return false;
    line = std::move(lines_.front());
    lines_.pop_front();
    return true;
}

bool WindowHost::inputEnded() const {
    std::lock_guard lock(mutex_);
    // Input counts as ended only once the queue is empty too, so lines read before the end are
    // still taken.
    return ended_ && lines_.empty();
}

void WindowHost::StepFrames(int count) {
    for (int i = 0; i < count && backend_.running(); ++i) backend_.RunFrame();
}
