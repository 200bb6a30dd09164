<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AccessPassword</name>
    <message>
        <source>The password must have 1 to %1 characters.</source>
        <translation>비밀번호는 1~%1자여야 합니다.</translation>
    </message>
    <message>
        <source>Cannot write %1.</source>
        <translation>%1에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>No access password is set.
Set one with the program zedizozeri-set-password, then try again.</source>
        <translation>접근 비밀번호가 설정되어 있지 않습니다.
프로그램 zedizozeri-set-password로 설정한 후 다시 시도하십시오.</translation>
    </message>
</context>
<context>
    <name>CalibrateApply</name>
    <message>
        <source>AdjustValues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please apply CRM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on input.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual Reading Value : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error(Difference) : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  READ  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current +/- Correction Value in Device : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*CRM : Certified Reference Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalibrateScaler</name>
    <message>
        <source>Scaler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the scale value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4mA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> means the value : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20mA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>means the value : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output value multiplied by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.  </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalibrateSlop</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please enter the calibration parameters you know.
if you have no information, please close this window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nA/ppm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalibrateSpan</name>
    <message>
        <source>Mannual Span Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please enter the calibration parameters you know.
if you have no information, please close this window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>span</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration gas ppm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalibrateTempRange</name>
    <message>
        <source>AdjustTempRange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the sensor range to measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once you begin this process,
the previous correction values will be removed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalibrationDateBlock</name>
    <message>
        <source>Last Calibration Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to change the update time?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password is wrong.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandEngine</name>
    <message>
        <source>get the device&apos;s information...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>success! refresh calibration settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error! refresh calibration settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>success! apply calibration settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error! apply calibration settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error! write command.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error! apply calibration settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error! refresh calibration settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error! write command...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CsCalibrator</name>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build date time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Calibrate DateTime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS485 - MODBUS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RESET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX/RX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REFRESH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODBUS Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODBUS BaudRate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODBUS Timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32bit Float ByteSwap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODBUS ByteSwap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ByteSwap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODBUS Slave ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holding Times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay Slave ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCALE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensing Range (Min/Max)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Correction (Zero/Span)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scaled Value (Min/Max)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Range Input Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to calibrate the &quot;Channel </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The zero and the span reading must be two different numbers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to scale the &quot;Channel </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The two scaled values must differ and the factor must not be 0.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FactoryReset</name>
    <message>
        <source>Factory Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your work will be erased. Would you like to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Factory Reset is completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>factory reset failed...!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogWindow</name>
    <message>
        <source>DA Ridoziroru Log Window</source>
        <translation>DA Ridoziroru 로그 창</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>로그</translation>
    </message>
    <message>
        <source>save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>passwod</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>show</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Log Window</source>
        <translation>로그 창</translation>
    </message>
    <message>
        <source>Save Log File</source>
        <translation>로그 파일 저장</translation>
    </message>
    <message>
        <source>log Files (*.log)</source>
        <translation>로그 파일 (*.log)</translation>
    </message>
    <message>
        <source>save log file Error!</source>
        <translation>로그 파일 저장 오류!</translation>
    </message>
    <message>
        <source>Can&apos;t Open File</source>
        <translation>파일을 열 수 없습니다</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>DA Ridoziroru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Command Delay</source>
        <translation>명령 지연</translation>
    </message>
    <message>
        <source>ZQ Device</source>
        <translation>ZQ 장치</translation>
    </message>
    <message>
        <source>Log Window</source>
        <translation>로그 창</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>50ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>300ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>500ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close ZQ Device</source>
        <translation>ZQ 장치 닫기</translation>
    </message>
    <message>
        <source>Reset ZQ Device</source>
        <translation>ZQ 장치 리셋</translation>
    </message>
    <message>
        <source>Auto Start the first device</source>
        <translation>첫 번째 장치 자동 시작</translation>
    </message>
    <message>
        <source>1s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>200ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>400ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ferrowind Zedizozeri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the ZQ Series Devices were found.</source>
        <translation>ZQ 시리즈 장치를 찾았습니다.</translation>
    </message>
    <message>
        <source>Open device Error!</source>
        <translation>장치 열기 오류!</translation>
    </message>
    <message>
        <source>Can&apos;t opened the serial port:[</source>
        <translation>시리얼 포트를 열 수 없습니다:[</translation>
    </message>
    <message>
        <source>],serial no:[</source>
        <translation>],시리얼 번호:[</translation>
    </message>
    <message>
        <source>Timer Stop.</source>
        <translation>타이머 정지.</translation>
    </message>
    <message>
        <source>error! This device is not supported...</source>
        <translation>오류! 지원되지 않는 장치입니다...</translation>
    </message>
    <message>
        <source>error! This device is not supported.</source>
        <translation>오류! 지원되지 않는 장치입니다.</translation>
    </message>
</context>
<context>
    <name>PTermView</name>
    <message>
        <source>Font color</source>
        <translation>글자 색</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>배경 색</translation>
    </message>
</context>
<context>
    <name>PasswordDlg</name>
    <message>
        <source>DA Ridoziroru Passwod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectDevice</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZQ Devices</source>
        <translation>ZQ 장치</translation>
    </message>
</context>
<context>
    <name>TemperatureUnit</name>
    <message>
        <source>change the device&apos;s temperature mode to the celsius mode...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>change the device&apos;s temperature mode to the fahrenheit mode...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>success! apply the device&apos;s temperature mode to the celsius mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>success! apply the device&apos;s temperature mode to the fahrenheit mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error! apply the device&apos;s temperature mode to the celsius mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error! apply the device&apos;s temperature mode to the fahrenheit mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error! apply the device&apos;s temperature mode to the celsius mode...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error! apply the device&apos;s temperature mode to the fahrenheit mode...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TsCalibrator</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color: rgb(0, 0, 0);background-color: rgb(240, 240, 240);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build date time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Calibrate DateTime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Output Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS485 - MODBUS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RESET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TX/RX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REFRESH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODBUS Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODBUS BaudRate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODBUS Timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODBUS ByteSwap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32bit Float ByteSwap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ByteSwap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODBUS Slave ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holding Times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay Slave ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0x0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color: rgb(255, 255, 255);background-color: rgb(113, 165, 142);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensing Range (Min/Max)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Correction (Zero/Span)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Range Input Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to calibrate the &quot;Channel </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ValueStyle</name>
    <message>
        <source>The device sent: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WizardSession</name>
    <message>
        <source>ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please specify the sensor type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHANNEL </source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
