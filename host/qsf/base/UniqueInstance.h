#pragma once

namespace qsf
{

// A class of which at most one object lives at a time; getInstance() answers it
// or null. The host object creates and destroys these, so their presence is the
// host's mode (editor, game GUI, game).
template <typename T> class UniqueInstance
{
public:
    static T* getInstance() { return sInstance; }

    UniqueInstance(const UniqueInstance&) = delete;
    UniqueInstance& operator=(const UniqueInstance&) = delete;

protected:
    UniqueInstance() { sInstance = static_cast<T*>(this); }
    ~UniqueInstance()
    {
        if (sInstance == static_cast<T*>(this))
        {
            sInstance = nullptr;
        }
    }

private:
    inline static T* sInstance = nullptr;
};

} // namespace qsf
