// A pool of plain objects, and a row of copies of which the first few are shown.
#pragma once

#include "framework/pool/pool_container.h"
#include "framework/runtime/singleton.h"

namespace framework {

/// Hands out the object that was returned last.
template <std::derived_from<IPoolEntity> T>
class SystemObjectsPool : public Singleton<SystemObjectsPool<T>> {
public:
    std::unique_ptr<T> GetObject() {
        if (_objectPool.empty()) {
            _objectPool.push_back(std::make_unique<T>());
            ++_created;
        }
        std::unique_ptr<T> object = std::move(_objectPool.back());
        _objectPool.pop_back();
        object->SwitchPoolObjectActivity(true);
        return object;
    }
    void ReturnObject(std::unique_ptr<T> object) {
        object->SwitchPoolObjectActivity(false);
        _objectPool.push_back(std::move(object));
    }
    int Created() const { return _created; }

private:
    std::vector<std::unique_ptr<T>> _objectPool;
    int _created = 0;
};

/// Copies `original` under `root` until there are `count`, passing each new one to `onCreated`; then shows just the
/// first `count`.
template <class T>
void ShowFirstCopies(int count, std::vector<Ref<T>>& copies, const std::type_identity_t<Ref<T>>& original,
                     const Ref<SceneObject>& root, const std::type_identity_t<Callback<Ref<T>>>& onCreated = {}) {
    while (std::ssize(copies) < count)
        onCreated(copies.emplace_back(Instantiate(original, root)));
    for (int i = 0; i < std::ssize(copies); ++i)
        copies[i]->SetActive(i < count);
}

template <class T>
class ElementsCreator : public Component {
public:
    const std::vector<Ref<T>>& CreatedElements() const { return _createdElements; }
    int CurrentCount() const { return _currentCount; }

    void Refresh() { Refresh(_baseCount); }
    void Refresh(int targetCount) {
        ShowFirstCopies(_currentCount = targetCount, _createdElements, _elementPrefab, _createRoot);
    }

private:
    Required<T> _elementPrefab;
    Ref<SceneObject> _createRoot;
    int _baseCount = -1;
    int _currentCount = 0;
    std::vector<Ref<T>> _createdElements;

    BOOST_DESCRIBE_CLASS(ElementsCreator, (Component), (), (), (_elementPrefab, _createRoot, _baseCount))
};

} // namespace framework
