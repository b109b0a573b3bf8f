#pragma once

#include "framework/bus/IView.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace GF::MVC {

// The registry of mediators and of the observers per notification name. The game is
// single-threaded, so plain maps serve.
class View : public IView {
public:
    static constexpr const char* Singleton_MSG = "View Singleton already constructed!";

    // Throws std::runtime_error(Singleton_MSG) when a view exists already.
    View();
    ~View() override;
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    static View* getInstance();
    // Drops the one view so a test starts from an empty bus.
    static void ResetForTests();

    virtual void InitializeView() {}
    void RegisterObserver(const std::string& notificationName, std::shared_ptr<IObserver> observer) override;
    // Calls a snapshot of the name's observers in registration order; nests depth-first;
    // a handler's exception ends the delivery and reaches the sender.
    void NotifyObservers(INotification& notification) override;
    void RemoveObserver(const std::string& notificationName, const void* notifyContext) override;
    void RegisterMediator(std::shared_ptr<IMediator> mediator) override;
    std::shared_ptr<IMediator> RetrieveMediator(const std::string& mediatorName) const override;
    std::shared_ptr<IMediator> RemoveMediator(const std::string& mediatorName) override;
    bool HasMediator(const std::string& mediatorName) const override;

private:
    struct Registered {
        std::shared_ptr<IMediator> mediator;
        // The names the observer went in under; removal uses these, so a mediator whose
        // interests changed later leaves no observer behind.
        std::vector<std::string> interests;
    };

    std::unordered_map<std::string, Registered> m_mediatorMap;
    std::unordered_map<std::string, std::vector<std::shared_ptr<IObserver>>> m_observerMap;
};

}  // namespace GF::MVC
