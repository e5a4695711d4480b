#pragma once

namespace Velkaro::Engine {

class Asset;
class Component;
class Container;
class Json;
class Object;
class RandomSource;
class Runtime;
class Scene;
class SceneObject;
class Transform;
class TypeInfo;
class TypeRegistry;

template <class T>
class Ref;
template <class T>
class Type;

} // namespace Velkaro::Engine

namespace Velkaro {

// The engine's names are the vocabulary of every layer. All other namespaces are spelt out.
using namespace Engine;

} // namespace Velkaro
