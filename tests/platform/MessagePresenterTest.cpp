#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/MessagePresenter.h"
#include "platform/Threads.h"

using namespace ferolka;

namespace {

class Recorder : public MessagePresenter {
  public:
    void ShowMessage(const std::string& text) override { Shown.push_back(text); }
    std::vector<std::string> Shown;
};

TEST(MessagePresenter, ScopeRestoresThePreviousPresenter) {
    Recorder outer, inner;
    ScopedPresenter outerScope(outer);
    {
        ScopedPresenter innerScope(inner);
        EXPECT_EQ(&CurrentPresenter(), &inner);
        CurrentPresenter().ShowMessage("inner");
    }
    EXPECT_EQ(&CurrentPresenter(), &outer);
    CurrentPresenter().ShowMessage("outer");
    EXPECT_EQ(inner.Shown, std::vector<std::string>{"inner"});
    EXPECT_EQ(outer.Shown, std::vector<std::string>{"outer"});
}

TEST(MessagePresenter, EachThreadHasItsOwn) {
    if (!PlatformHasThreads) GTEST_SKIP() << "a build without threads (the page's WebAssembly)";
    Recorder mine;
    ScopedPresenter scope(mine);
    MessagePresenter* seenByAnotherThread = nullptr;
    std::thread([&] { seenByAnotherThread = &CurrentPresenter(); }).join();
    EXPECT_NE(seenByAnotherThread, &mine);
    EXPECT_EQ(&CurrentPresenter(), &mine);
}

TEST(MessagePresenter, WithoutOneSetMessagesGoToStandardError) {
    testing::internal::CaptureStderr();
    CurrentPresenter().ShowMessage("Soubor nenačten");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Soubor nenačten\n");
}

} // namespace
