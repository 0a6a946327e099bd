-- The perf mod's per-frame work written as a modder would in Lua: TRIGGERS looped triggers,
-- each checking its own counter against a limit, a shared variable and the time since it
-- last fired, then counting up. Runs FRAMES frames after one to warm up and prints the CPU
-- time per trigger and frame.
--   lua5.4 triggers.lua TRIGGERS FRAMES   ->   ns_per_trigger=<number>
local triggerCount = tonumber(arg[1]) or 10000
local frames = tonumber(arg[2]) or 300
local frameTime = 1 / 30

local variables = { b = 0 }

local function newTrigger(counter)
  variables[counter] = 0
  return {
    running = true,
    looped = true,
    firedAt = 0,
    conditions = {
      function() return variables[counter] < 1000000 end,
      function() return variables.b >= 0 end,
      function(sinceFired) return sinceFired > 0 end,
    },
    effects = {
      function() variables[counter] = variables[counter] + 1 end,
    },
  }
end

local triggers = {}
for index = 1, triggerCount do
  triggers[index] = newTrigger("a" .. index)
end

local clock = 0
local function runFrame()
  clock = clock + frameTime
  for index = 1, #triggers do
    local trigger = triggers[index]
    if trigger.running then
      local holds = true
      local sinceFired = clock - trigger.firedAt
      for _, condition in ipairs(trigger.conditions) do
        if not condition(sinceFired) then
          holds = false
          break
        end
      end
      if holds then
        trigger.firedAt = clock
        trigger.running = trigger.looped
        for _, effect in ipairs(trigger.effects) do
          effect()
        end
      end
    end
  end
end

runFrame()
local started = os.clock()
for _ = 1, frames do
  runFrame()
end
local seconds = os.clock() - started
-- A trigger that missed a frame would make the figure meaningless.
assert(variables.a1 == frames + 1 and variables["a" .. triggerCount] == frames + 1,
  "not every trigger fired on every frame")
print(string.format("ns_per_trigger=%.2f", seconds * 1e9 / frames / triggerCount))
