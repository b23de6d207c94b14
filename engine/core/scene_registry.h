#pragma once
// Maps scene names to the functions that build them.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

class SceneRegistry {
 public:
  using Builder = std::function<void(World&)>;

  void Register(std::string name, Builder builder);
  const Builder* Find(std::string_view name) const;
  std::vector<std::string> Names() const;

 private:
  std::map<std::string, Builder, std::less<>> _builders;
};

}  // namespace engine
