// The short-lived child that does a library's work: its messages arrive whole and in order,
// and whatever goes wrong in it (a crash, silence, too much memory, too long an answer) ends
// in a failed answer, never in this process.
#include "platform/system/child_process.h"

#include <csignal>
#include <cstring>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

using zorv::ChildLimits;
using zorv::ChildProcess;
using zorv::ChildSender;
using zorv::MessageReader;

namespace {

constexpr std::uint32_t kLimit = 8u << 20;

TEST(ChildProcess, MessagesArriveWholeAndInOrder) {
    const std::string big(3 << 20, 'x'); // longer than a pipe holds
    ChildProcess child(
        [&](ChildSender& out) {
            out.u32(7);
            out.text("sept");
            out.send('A');
            out.bytes(big);
            out.send('B');
            out.text("not sent");
            out.drop(); // a message given up half-way leaves nothing behind
            out.send('C');
        },
        {});
    ASSERT_TRUE(child.started());
    char kind = 0;
    std::string payload;
    ASSERT_TRUE(child.next(kind, payload, kLimit));
    EXPECT_EQ(kind, 'A');
    MessageReader in(payload);
    std::uint32_t n = 0;
    std::string text;
    EXPECT_TRUE(in.u32(n) && in.text(text));
    EXPECT_EQ(n, 7u);
    EXPECT_EQ(text, "sept");
    EXPECT_TRUE(in.atEnd());
    EXPECT_FALSE(in.u32(n));
    ASSERT_TRUE(child.next(kind, payload, kLimit));
    EXPECT_EQ(kind, 'B');
    EXPECT_EQ(payload, big);
    ASSERT_TRUE(child.next(kind, payload, kLimit));
    EXPECT_EQ(kind, 'C');
    EXPECT_TRUE(payload.empty());
    EXPECT_FALSE(child.next(kind, payload, kLimit)); // the child ended
    const ChildProcess::End end = child.finish(false);
    EXPECT_TRUE(end.exited);
    EXPECT_EQ(end.status, 0);
}

TEST(ChildProcess, WhatGoesWrongInTheChildIsAFailedAnswer) {
    struct Case {
        const char* what;
        std::function<void(ChildSender&)> job;
        ChildLimits limits;
        bool timedOut;
    };
    auto bytes = [](std::size_t n) {
        std::vector<char> v(n);
        std::memset(v.data(), 1, n);
        return v;
    };
    const Case cases[] = {
        {"crash", [](ChildSender&) { std::raise(SIGSEGV); }, {}, false},
        {"silence", [](ChildSender&) { ::sleep(30); }, {200, 0, 0}, true},
        {"slowness",
         [](ChildSender& out) {
             for (int i = 0; i < 100; ++i) {
                 out.bytes("x");
                 out.send('P');
                 out.flush();
                 ::usleep(50000);
             }
         },
         {10000, 300, 0},
         true},
        {"memory",
         [&](ChildSender& out) {
             const auto v = bytes(256u << 20);
             out.bytes(std::string_view(v.data(), 1));
             out.send('M');
         },
         {30000, 0, 64u << 20},
         false},
        {"too long",
         [](ChildSender& out) {
             out.bytes(std::string(kLimit + 1, 'x'));
             out.send('L');
         },
         {},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChildProcess child(c.job, c.limits);
        char kind = 0;
        std::string payload;
        bool answered = true;
        while (answered && kind != 'M' && kind != 'L')
            answered = child.next(kind, payload, kLimit);
        EXPECT_FALSE(answered);
        EXPECT_EQ(child.timedOut(), c.timedOut);
        child.finish(true);
    }
    // The same memory within the bound is fine.
    ChildProcess child(
        [&](ChildSender& out) {
            const auto v = bytes(64u << 20);
            out.bytes(std::string_view(v.data(), 1));
            out.send('M');
        },
        {30000, 0, 512u << 20});
    char kind = 0;
    std::string payload;
    EXPECT_TRUE(child.next(kind, payload, kLimit));
}

} // namespace
